/*
 * Declares the reward window, which is both a promotion window and the effect pool of its cards.
 * The pool's overrides are private here, so cards reach them through IEffectPool.
 */
#pragma once

#include "activities/common/PromotionWindow.h"
#include "activities/starbox/IEffectPool.h"
#include "engine/scene/Template.h"

#include <deque>

namespace Tessel::Framework::MatchGame {

class StarBoxAnimation;
class StarBoxRewardUIView;

// The window in which a full star box is opened. It lends its cards the effect for their landing.
class StarBoxRewardWindow : public PromotionWindow, public IEffectPool {
public:
    void Describe(engine::Fields& f) override;
    using PromotionWindow::Create;

private:
    void OnBind() override;
    void OnShow() override;
    void PlayOpening();
    void OnOpenCard(int index);
    engine::Handle<engine::Object> Create(bool activeOnCreate) override;
    void Release(engine::Handle<engine::Object> effectGo) override;

    // Holds the idle effects alone: Create takes from the front, and Release appends to the back.
    std::deque<engine::Handle<engine::Object>> effectPool;
    engine::Handle<engine::Button> openBtn, doubleBtn, claimBtn;
    engine::Handle<engine::Text> openBtnText, doubleBtnText, claimBtnText;
    engine::Handle<engine::Object> openRoot, rewardRoot, boxOpenEffect, boxOpenIdleEffect;
    // Indexed by the order in which the cards are dealt.
    std::vector<engine::Handle<StarBoxRewardUIView>> starBoxRewardUiViews;
    engine::Handle<StarBoxAnimation> starBoxAnimation;
    // Copied whenever Create finds the pool empty.
    engine::Template landingEffect;
};

} // namespace Tessel::Framework::MatchGame
