/*
 * Binds the reward window to its model and joins the box animation to the cards. When the model
 * raises OpenRequest, the animation reports each card by index, and that card's own model gets the
 * item and starts the deal. The end of the animation goes back to the model as OnCompleted. The
 * window is also the pool from which the cards borrow their landing effect.
 */
#include "activities/starbox/StarBoxRewardWindow.h"

#include "activities/starbox/StarBoxAnimation.h"
#include "activities/starbox/StarBoxRewardUIView.h"
#include "activities/starbox/StarBoxRewardUIViewModel.h"
#include "activities/starbox/StarBoxRewardViewModel.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(StarBoxRewardWindow);

void StarBoxRewardWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("openBtn", openBtn);
    f.Required("doubleBtn", doubleBtn);
    f.Required("claimBtn", claimBtn);
    f.Required("openBtnText", openBtnText);
    f.Required("doubleBtnText", doubleBtnText);
    f.Required("claimBtnText", claimBtnText);
    f.Required("openRoot", openRoot);
    f.Required("rewardRoot", rewardRoot);
    f.Required("boxOpenEffect", boxOpenEffect);
    f.Required("boxOpenIdleEffect", boxOpenIdleEffect);
    f.Required("starBoxRewardUiViews", starBoxRewardUiViews);
    f.Required("starBoxAnimation", starBoxAnimation);
    f.Required("landingEffect", landingEffect);
}

void StarBoxRewardWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<StarBoxRewardViewModel>();
    Bind(openBtn, model.OpenCommand);
    Bind(doubleBtn, model.DoubleCommand);
    Bind(claimBtn, model.ClaimCommand);
    BindText(openBtnText, model.OpenText);
    BindText(doubleBtnText, model.DoubleText);
    BindText(claimBtnText, model.ClaimText);
    BindActive(openRoot, model.OpenRootVisible);
    BindActive(rewardRoot, model.RewardRootVisible);
    BindActive(boxOpenIdleEffect, model.BoxOpenIdleEffectVisible);
    BindActive(openBtn->Owner().Parent(), model.OpenBtnVisible);
    BindActive(claimBtn->Owner().Parent(), model.ClaimBtnVisible);
    BindActive(doubleBtn->Owner().Parent(), model.DoubleBtnVisible);
    Bind(model.OpenRequest, [this] { PlayOpening(); });
    for (const Handle<StarBoxRewardUIView>& card : starBoxRewardUiViews) {
        // The pool is handed over before the data context, so a card has it by the time its model
        // can ask for a deal.
        card->SetEffectPool(*this);
        card->SetDataContext(std::make_shared<StarBoxRewardUIViewModel>());
    }
}

void StarBoxRewardWindow::OnShow() {
    PromotionWindow::OnShow();
    AudioServiceExtension::PlayBoxFall();
}

void StarBoxRewardWindow::PlayOpening() {
    // Runs one step for each gift item, with a delay of 1 passed for the further ones.
    starBoxAnimation->Play(
        Model<StarBoxRewardViewModel>().RewardCount(), 1, [this](int index) { OnOpenCard(index); },
        [this] { Model<StarBoxRewardViewModel>().OnCompleted(); });
}

void StarBoxRewardWindow::OnOpenCard(int index) {
    // Switching it off and on restarts the effect for each card.
    boxOpenEffect->SetActive(false);
    boxOpenEffect->SetActive(true);
    const auto& model = Model<StarBoxRewardViewModel>();
    // An empty gift still plays the first animation and so reports index 0, which the first test
    // drops. The second covers a gift with more items than the window has views.
    if (index < model.RewardCount() && index < std::ssize(starBoxRewardUiViews))
        starBoxRewardUiViews[index]->Model<StarBoxRewardUIViewModel>().OnShow(model.RewardAt(index));
    AudioServiceExtension::PlayCardOpen();
}

Handle<Object> StarBoxRewardWindow::Create(bool activeOnCreate) {
    // An empty pool grows by one. Two cards that land less than 1.2 seconds apart hold an instance
    // each, so the pool ends up as large as the biggest overlap.
    if (effectPool.empty())
        effectPool.push_back(landingEffect.InstantiateInactive(Owner()));
    const Handle<Object> effect = effectPool.front();
    effectPool.pop_front();
    effect->SetActive(activeOnCreate);
    return effect;
}

void StarBoxRewardWindow::Release(Handle<Object> effectGo) {
    if (!effectGo)
        return;
    effectGo->SetActive(false);
    // The card had made the effect a child of its root, so it is taken back under the window.
    effectGo->SetParent(Owner(), Keep::Local);
    effectPool.push_back(effectGo);
}

} // namespace Tessel::Framework::MatchGame
