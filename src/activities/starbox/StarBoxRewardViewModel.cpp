/*
 * Steers the opening of a full box from the open button to the payout. Opening swaps the two roots
 * and raises OpenRequest; the window plays the animation, asks RewardAt for each card and reports
 * back through OnCompleted, which brings up the claim buttons. A plain claim pays out directly,
 * while a double claim waits for the service's video event. Both end in
 * GiveOutARewardAndHideWindow.
 */
#include "activities/starbox/StarBoxRewardViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/starbox/StarBoxService.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/RewardItemData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

namespace {

StarBoxService& Box() {
    return Game().StarBoxService();
}

} // namespace

void StarBoxRewardViewModel::OnShow() {
    StartRoutine(ShowOpenButtonLater());
    Box().OnVideoReward().Subscribe(this, [this](const OrvelAdData&) { GiveOutARewardAndHideWindow(true); });
    OpenText = LocalText(30018);
    DoubleText = LocalText(30019);
    ClaimText = LocalText(30020);
    OpenRootVisible = Box().CanReceiveReward();
}

void StarBoxRewardViewModel::OnHide() {
    Box().OnVideoReward().Unsubscribe(this);
}

Routine StarBoxRewardViewModel::ShowOpenButtonLater() {
    co_await Seconds(0.75f);
    OpenBtnVisible = true;
}

// A missing gift row counts as no items, which also keeps RewardAt from reading through a null
// row.
int StarBoxRewardViewModel::RewardCount() const {
    const RewardItemRow* gift = Box().RewardItemDataItem();
    return gift ? static_cast<int>(gift->propIDs.size()) : 0;
}

// `index` must not be negative, as the upper end alone is checked.
const KnapsackItemRow* StarBoxRewardViewModel::RewardAt(int index) const {
    if (index >= RewardCount())
        return nullptr;
    return Game().KnapsackItemData().GetItem(Box().RewardItemDataItem()->propIDs[index]);
}

void StarBoxRewardViewModel::ShowRewardDisplay() {
    OpenRootVisible = false;
    RewardRootVisible = true;
    OpenRequest.Raise();
    TrackCounter("2_StarBoxOpen_video_ad_imp");
    if (Box().HasVideo())
        TrackCounter("2_StarBoxdouble_video_ad_imp");
}

void StarBoxRewardViewModel::OnCompleted() {
    ClaimBtnVisible = true;
    DoubleBtnVisible = Box().HasVideo();
    BoxOpenIdleEffectVisible = true;
}

void StarBoxRewardViewModel::OnDouble() {
    // Asked again at the tap, since a video that was there when the button appeared may be gone.
    if (!Box().HasVideo())
        return;
    TrackCounter("2_StarBoxdouble_video_ad_click");
    Box().ShowVideo();
}

void StarBoxRewardViewModel::OnClaim() {
    TrackCounter("2_StarBoxcommon_video_ad_click");
    GiveOutARewardAndHideWindow(false);
}

void StarBoxRewardViewModel::GiveOutARewardAndHideWindow(bool isWatchAd) {
    // One showing opens one box, however many stars there are.
    Box().OnVideoReward().Unsubscribe(this);
    // The result is not looked at: the window closes even if the service refuses to pay.
    Box().GiveOutAReward(isWatchAd);
    DismissRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
