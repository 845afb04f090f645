/*
 * Keeps the star count in the player prefs and trades full boxes for gifts. Wins add stars through
 * OnGameWinned, GiveOutAReward takes the price of one box off again, and SetStarNum tells
 * listeners of each change. The settings come from row 1, looked up once at construction, and
 * videos completed on the box's ad page are passed on through OnVideoReward.
 */
#include "activities/starbox/StarBoxService.h"

#include "activities/common/ActivityTools.h"
#include "activities/starbox/StarBoxData.h"
#include "economy/ads/AdsService.h"
#include "economy/inventory/RewardItemData.h"
#include "engine/core/Log.h"
#include "shell/config/ConfigDataService.h"
#include "shell/prefs/PlayerPrefService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

StarBoxService::StarBoxService() : StarBoxService(Game().ConfigDataService().Require<StarBoxData>()) {}

StarBoxService::StarBoxService(const StarBoxData& starBoxData)
    : defaultStarBoxDataItem(starBoxData.GetItem(1)), oldStarNum(StarNum()) {
    // Both tests come before front(), which must not be called on an empty list. A gift ID without
    // a row doesn't throw; it leaves a null that GiveOutAReward checks for.
    if (!defaultStarBoxDataItem || defaultStarBoxDataItem->GiftConfigureID.empty())
        throw Error("{} needs a row 1 with a gift", StarBoxData::Name);
    rewardItemDataItem = Game().RewardItemData().GetItem(defaultStarBoxDataItem->GiftConfigureID.front());
    Game().AdsService().AddVideoRewardListener(this, AdPage,
                                               [this](const OrvelAdData& ad) { onVideoReward.Raise(ad); });
}

int StarBoxService::StarNum() const {
    return Prefs().GetInt(StarBoxStarNumKey);
}

void StarBoxService::SetStarNum(int value) {
    if (value == StarNum())
        return;
    Prefs().SetInt(StarBoxStarNumKey, value);
    onStarBoxNumChanged.Raise(value);
}

int StarBoxService::StarNumPerReward() const {
    return defaultStarBoxDataItem->StarNumPerReward;
}

int StarBoxService::OpenLevel() const {
    return defaultStarBoxDataItem->OpenLevel;
}

float StarBoxService::Process() const {
    // Clamped because stars go on adding up past a full box: 25 of 20 gives 1, not 1.25.
    return Clamp01(static_cast<float>(StarNum()) / static_cast<float>(StarNumPerReward()));
}

bool StarBoxService::IsOpening() const {
    return Prefs().GetPlayerLevel() >= OpenLevel();
}

void StarBoxService::OnGameWinned(int level, int oldStars, int newStars) {
    // Taken before the new stars are added, so the difference is what the hint shows. With 10
    // stored and a rating going from 1 to 3, this holds 10, the count becomes 12 and HintCount is
    // 2 until OnHintEnd.
    oldStarNum = StarNum();
    const int rise = newStars - oldStars;
    if (rise < 1 || level < OpenLevel())
        return;
    SetStarNum(StarNum() + rise);
    Log::Info("【星星宝箱】->收集星星+{}，目前已收集星星数量：{}", rise, StarNum());
}

bool StarBoxService::GiveOutAReward(bool isWatchAd) {
    if (!CanReceiveReward())
        return false;
    const int giftId = defaultStarBoxDataItem->GiftConfigureID.front();
    // Checked before the stars are taken, and not thrown: claiming is the only way out of the box's window.
    if (!rewardItemDataItem) {
        Log::Error("找不到GiftConfigure配置ID为{}的数据行", giftId);
        return false;
    }
    // Surplus stars stay for the next box: 25 with a price of 20 leaves 5.
    SetStarNum(StarNum() - StarNumPerReward());
    const char* id = Constant::ActivityId::StarBox;
    Game().IssueRewardAndOpenWindowByGiftId(giftId, ChangeContext(id, ActivityTrackInfo(id)), isWatchAd ? 2 : 1, true);
    return true;
}

bool StarBoxService::HasVideo() const {
    return Game().AdsService().HasVideo(AdPage);
}

void StarBoxService::ShowVideo() {
    Game().AdsService().ShowVideo(AdPage);
}

} // namespace Tessel::Framework::MatchGame
