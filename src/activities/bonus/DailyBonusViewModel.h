#pragma once

#include "activities/bonus/DailyBonusItemViewModel.h"
#include "activities/common/PromotionViewModel.h"
#include "engine/mvvm/ObservableList.h"

namespace Tessel::Framework::MatchGame {

// The seven-day window. The first press of either button claims the day, doubled for the video button even if the video
// is then skipped. The window never closes itself: the reward window covers it, and that dismisses it.
class DailyBonusViewModel : public PromotionViewModel {
public:
    // `onWindowHide` runs once, when the reward window closes.
    explicit DailyBonusViewModel(Action onWindowHide) : onWindowHide(std::move(onWindowHide)) {}
    // Takes the ints "CurrentDay", from 0, and "TotalDays".
    void Init(const engine::Bundle& bundle) override;
    void OnShow() override;
    void OnHide() override;

    engine::ObservableList<std::shared_ptr<DailyBonusItemViewModel>> DailyBonusItemViewModels;
    TextProperty TitleText, ClaimText, Claimx2Text;
    ClickCommand ClaimCommand{[this] { OnClaim(); }};
    ClickCommand MakeItDoubleCommand{[this] { OnMakeItDouble(); }};

private:
    void OnClaim();
    void OnMakeItDouble();
    void GiveTodayGift(int multiple);
    void ShowGranted();

    int currentDay = 0;
    const DailyBonusRow* TodayITem = nullptr;
    int grantedMultiple = 0; // 0 until the day is claimed
    Action onWindowHide;
};

} // namespace Tessel::Framework::MatchGame
