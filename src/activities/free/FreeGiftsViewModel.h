#pragma once

#include "activities/common/PromotionViewModel.h"

namespace Tessel::Framework::MatchGame {

// Offers the free gift after a won level. Its window is kept, and `onWindowHide` runs every time that hides.
class FreeGiftsViewModel : public PromotionViewModel {
public:
    explicit FreeGiftsViewModel(Action onWindowHide) : onWindowHide(std::move(onWindowHide)) {}
    void OnShow() override;
    void OnHide() override;

    TextProperty TitleText, TargetText, ButtonText, CoinsText;
    ClickCommand ClaimCommand{[this] { OnClaimClick(); }};
    ClickCommand CloseCommand{[this] { CloseWindow(); }};

private:
    void CloseWindow() { HideRequest.Raise(); }
    void OnClaimClick();

    Action onWindowHide;
    bool clickVideoOnThisShow = false;
};

} // namespace Tessel::Framework::MatchGame
