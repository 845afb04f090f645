/*
 * Ties the stored counters of a mission to whether its activity is open. The list of open
 * activities is replaced when activity states change; later calls look at its front entry and find
 * the mission row by activity id. Currency comes in through SaveCurrency and goes out through
 * Exchange, which checks, grants, charges and then notifies. SetMissionData has to run before a
 * mission is looked up, because the table pointer starts as null.
 */
#include "activities/collection/CollectionService.h"

#include "activities/collection/CollectionTracker.h"
#include "activities/collection/MissionData.h"
#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "activities/core/ActivityService.h"
#include "shell/prefs/PresistentService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

namespace {

PresistentInt& Counter(const std::string& key) {
    return Game().PresistentService().GetPresistentInt(key);
}

PresistentInt& Currency(int missionId) {
    return Counter(Format("CollectionCurrencySaveKey/{}", missionId));
}

// The key holds both ids, so entry 2 of mission 5 counts under "CollectionQuotaSaveKey/5/2", apart
// from entry 2 of another mission.
PresistentInt& ExchangesMade(int missionId, int id) {
    return Counter(Format("CollectionQuotaSaveKey/{}/{}", missionId, id));
}

PresistentInt& PassedLevels(int missionId) {
    return Counter(Format("CollectionPassLevelSaveKey/{}", missionId));
}

} // namespace

void CollectionService::OnActivityStateChanged(ActivityService& activityService) {
    collectionActivitys = activityService.FindActivitys(
        [](const Activity& activity) { return activity.WindowId() == CollectionWindowKind && activity.IsOpening(); });
}

bool CollectionService::HasCollectionActivity() const {
    // The list is only as fresh as the last state change, so the front activity is asked again
    // whether it is still open. The empty check must come first, as front() needs an element.
    return !collectionActivitys.empty() && collectionActivitys.front()->IsOpening();
}

const MissionRow* CollectionService::RunningMission() const {
    if (!HasCollectionActivity())
        return nullptr;
    return missionData->GetItemByAcitivityId(collectionActivitys.front()->ActivityId());
}

const MissionRow* CollectionService::GetCurrentMissionItem() {
    // A null result is not kept: the lookup is tried again at the next call until a row is found.
    if (!currentMissionItem)
        currentMissionItem = RunningMission();
    return HasCollectionActivity() ? currentMissionItem : nullptr;
}

const MissionRow* CollectionService::GetCurrentMissionItem(int level) const {
    // At player level 12, level 11 is a replay and gives null, while level 12 gives the running
    // mission.
    return level < Prefs().GetPlayerLevel() ? nullptr : RunningMission();
}

int CollectionService::GetCurrency(int missionId) const {
    return Currency(missionId).Get();
}

int CollectionService::GetQuota(int missionId, int id) const {
    return ExchangesMade(missionId, id).Get();
}

void CollectionService::SaveCurrency(int missionId, int count) {
    // Adds to the balance rather than replacing it, and raises no event.
    Currency(missionId).Add(count);
}

void CollectionService::OnPassLevel(int missionId) {
    if (!HasCollectionActivity())
        return;
    PassedLevels(missionId).Add(1);
    CollectionTracker::TrackTotalAct();
    // Read after the increment, so the third pass of a mission reports 3.
    CollectionTracker::TrackPassLevelAct(PassedLevels(missionId).Get());
}

ExchangeResultType CollectionService::Exchange(int missionId, int id) {
    const CollectionExchangeInfo entry = missionData->GetCollectionExchangeInfo(missionId, id);
    // The activity may have ended while its window was open.
    if (entry.id == -1 || !HasCollectionActivity())
        return ExchangeResultType::NoSuchInfo;
    if (GetCurrency(missionId) < entry.consumeNum)
        return ExchangeResultType::NoCurrency;
    // With a quota of 3, the fourth exchange is refused. A negative quota skips the check, and a
    // quota of 0 refuses from the start.
    if (entry.quotaNum >= 0 && GetQuota(missionId, id) >= entry.quotaNum)
        return ExchangeResultType::NoQuota;

    // The gift comes first: if it has no row, that throws before anything is paid.
    const ActivityTrackInfo activity(std::to_string(collectionActivitys.front()->ActivityId()));
    Game().IssueRewardAndOpenWindowByGiftId(entry.giftConfigureID, ChangeContext(ActivityPage, activity), 1, false);
    Currency(missionId).Add(-entry.consumeNum);
    ExchangesMade(missionId, id).Add(1);
    // Both counters are written before either event is raised, so a listener that reads the
    // service sees the new balance and the new count together.
    OnCollectionCurrencyChanged.Raise(missionId, GetCurrency(missionId));
    OnCollectionQuotaChanged.Raise(missionId, id, GetQuota(missionId, id));
    return ExchangeResultType::Successful;
}

} // namespace Tessel::Framework::MatchGame
