/*
 * Keeps the row of activity buttons in step with the activities in action. Active stores the list
 * and builds the entries; a task's change of state rebuilds them from that same list, while a
 * change of the list itself is only flagged and handled on the next frame. Released entries are
 * hidden, not destroyed, and serve again for the same activity id.
 */
#include "activities/core/ActivityEntryService.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "activities/core/ActivityEntry.h"
#include "activities/core/ActivityService.h"
#include "activities/video/VideoTaskService.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(ActivityEntryService);

namespace {

// The video activity needs one thing more than the others: a video to watch or a gift waiting to
// be collected. Without either, its button would lead to nothing.
bool DeservesEntry(const Activity& activity) {
    if (!activity.ShouldShowEntry() || activity.AllTasksIsReceived())
        return false;
    return activity.ActivityId() != ActivityService::VideoTaskActivityId ||
           ActivityTools::Game().VideoTaskService().SinceHasVideo() || activity.HasGiftReceived();
}

} // namespace

void ActivityEntryService::ActvitiyEntryInfo::Describe(Fields& f) {
    f.Required("ActivityID", ActivityID);
    f.Required("Template", Template);
}

void ActivityEntryService::Describe(Fields& f) {
    f("actvitiyEntryInfos", actvitiyEntryInfos);
    f.Required("activityEntryGo", activityEntryGo);
}

void ActivityEntryService::Active(std::vector<Activity*> inAction) {
    // Drops the earlier entries and listeners first, so that calling Active again neither
    // subscribes twice nor shows an entry twice.
    UnActive();
    activities = std::move(inAction);
    Task::TaskStateChanged().Subscribe(this, [this](Task&) {
        ReleaseEntries();
        BuildEntries();
    });
    // At midnight one day's activity ends and the next one's begins, while the home screen shows. The entries are
    // built anew on the next frame, since the service tells of the change while they are being built.
    ActivityTools::Game().ActivityService().OnActivityStateChanged().Subscribe(
        this, [this](ActivityService& service) { isOutOfDate = service.GetInActionActivities() != activities; });
    BuildEntries();
}

void ActivityEntryService::UnActive() {
    ReleaseEntries();
    Task::TaskStateChanged().Unsubscribe(this);
    ActivityTools::Game().ActivityService().OnActivityStateChanged().Unsubscribe(this);
    // OnFrame relies on this reset, which it reaches through Active; otherwise it would rebuild on
    // every frame.
    isOutOfDate = false;
}

void ActivityEntryService::OnFrame(float) {
    if (isOutOfDate)
        Active(ActivityTools::Game().ActivityService().GetInActionActivities());
}

bool ActivityEntryService::ShouldShowEntry(int activtyId) const {
    return static_cast<bool>(TryGetActivityEntryByID(activtyId));
}

Handle<ActivityEntry> ActivityEntryService::TryGetActivityEntryByID(int acitivytID) const {
    for (const Handle<ActivityEntry>& entry : activityEntries)
        if (entry->Activity()->ActivityId() == acitivytID)
            return entry;
    return nullptr;
}

void ActivityEntryService::BuildEntries() {
    for (Activity* activity : activities) {
        if (!DeservesEntry(*activity))
            continue;
        const Handle<ActivityEntry> entry = EntryFor(activity->ActivityId());
        // A reused entry still has its old place among its siblings. Moving each to the end in
        // turn restores the order of the activities.
        entry->Owner().SetAsLastSibling();
        entry->SetVisible(true);
        entry->Initialize(*activity);
        entry->Active();
        activityEntries.push_back(entry);
    }
}

void ActivityEntryService::ReleaseEntries() {
    // The member list is empty before the first entry is touched, so a lookup made meanwhile finds
    // none of those being released.
    for (const Handle<ActivityEntry>& entry : std::exchange(activityEntries, {})) {
        entry->SetVisible(false);
        entry->UnActive();
    }
}

Handle<ActivityEntry> ActivityEntryService::EntryFor(int activityId) {
    // The reference points into the map, so filling an empty slot below also stores the new entry
    // for next time.
    Handle<ActivityEntry>& entry = activityEntriesMap[activityId];
    if (!entry) {
        // An activity listed in actvitiyEntryInfos gets its own template, any other the common
        // one.
        const auto own = std::ranges::find(actvitiyEntryInfos, activityId, &ActvitiyEntryInfo::ActivityID);
        const Template& look = own == actvitiyEntryInfos.end() ? activityEntryGo : own->Template;
        entry = look.InstantiateInactive(Owner())->Get<ActivityEntry>();
    }
    return entry;
}

} // namespace Tessel::Framework::MatchGame
