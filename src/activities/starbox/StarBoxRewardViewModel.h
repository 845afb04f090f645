#pragma once

#include "activities/common/PromotionViewModel.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace Tessel::Framework::MatchGame {

struct KnapsackItemRow;

// The opening of a full star box: it falls in, deals one card for each item of its gift, and is then claimed, once or
// twice for a video. Claiming is the only way out.
class StarBoxRewardViewModel : public PromotionViewModel {
public:
    void OnShow() override;
    void OnHide() override;

    int RewardCount() const;
    // Null when the gift has no such item, or the item no row.
    const KnapsackItemRow* RewardAt(int index) const;
    // The last card has been dealt.
    void OnCompleted();

    TextProperty OpenText, DoubleText, ClaimText;
    engine::Property<bool> OpenRootVisible, RewardRootVisible;
    engine::Property<bool> OpenBtnVisible, ClaimBtnVisible, DoubleBtnVisible, BoxOpenIdleEffectVisible;
    // Asks the window to play the opening.
    engine::InteractionRequest OpenRequest;
    ClickCommand OpenCommand{[this] { ShowRewardDisplay(); }};
    ClickCommand DoubleCommand{[this] { OnDouble(); }};
    ClickCommand ClaimCommand{[this] { OnClaim(); }};

private:
    engine::Routine ShowOpenButtonLater();
    void ShowRewardDisplay();
    void OnDouble();
    void OnClaim();
    void GiveOutARewardAndHideWindow(bool isWatchAd);
};

} // namespace Tessel::Framework::MatchGame
