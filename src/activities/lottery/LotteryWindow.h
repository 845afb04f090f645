#pragma once

#include "activities/common/PromotionWindow.h"
#include "activities/lottery/LotteryDial.h"
#include "shell/ui/ButtonDisabler.h"

namespace engine {
class Animator;
}

namespace Tessel::Framework::MatchGame {

using LotteryItem = EliminateShowItem;

// The prize wheel. Slot k of the dial shows the prize of position 9 - k, and the template places it there.
class LotteryWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnCreate(const engine::Bundle& bundle) override;
    void OnShow() override;
    void UpdateButtons();
    void TurnDial(float degrees);

    std::optional<ButtonDisabler> adLook, coinsLook;
    engine::Handle<engine::Button> lotteryWithAdBtn, lotteryWithCoinsBtn, closeBtn;
    engine::Handle<engine::Text> lotteryWithAdText, lotteryWithCoinsText, lotteryCostCoinsText;
    engine::Handle<engine::Object> baseMapTF, horseRaceLampEffect;
    engine::Handle<engine::Animator> axle, pointer;
    int segmentAtPointer = 0;
    DialInfo dialInfo;
    std::vector<engine::Handle<LotteryItem>> lotteryItems;
};

} // namespace Tessel::Framework::MatchGame
