#pragma once

#include "activities/common/PromotionViewModel.h"
#include "activities/lottery/DialAngle.h"
#include "activities/lottery/LotteryDial.h"
#include "activities/lottery/LotteryService.h"

namespace Tessel::Framework::MatchGame {

struct KnapsackItemRow;

// The prize wheel's buttons and its spin. While it spins the window takes no input.
class LotteryViewModel : public PromotionViewModel {
public:
    void SetDialInfo(const DialInfo& value) { dialInfo = value; }
    // Runs once, at the next hide.
    void SetOnWindowHide(Action callback) { onWindowHide = std::move(callback); }
    // What slot 1, 2, ... of the dial shows; null when it has no prize.
    static const KnapsackItemRow* PackOfSlot(int slot);

    void OnShow() override;
    void OnHide() override;

    DialAngle Rotation;
    engine::InteractionRequest DialStopped;
    engine::Property<bool> Interaction{true};
    engine::Property<bool> AdBtnInteraction;
    engine::Property<bool> HorseRaceLampEnable;
    engine::Property<int> VideoBtnTextSize{50};
    TextProperty FreeText, CoinsText, CostCoinsText;
    ClickCommand Close{[this] { OnClose(); }};
    ClickCommand LotteryWithAd{[this] { OnSpinForVideo(); }};
    ClickCommand LotteryWithCoins{[this] { OnSpinForCoins(); }};

private:
    void ShowFreeSpin();
    void OnClose();
    void OnSpinForVideo();
    void OnSpinForCoins();
    void StartLottery(LotteryType lotteryType);
    engine::Routine Spin(LotteryItemInfo prize);
    void SetSpinning(bool spinning);

    DialInfo dialInfo;
    Action onWindowHide;
};

} // namespace Tessel::Framework::MatchGame
