#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <map>
#include <vector>

namespace Tessel::Framework::MatchGame {

class Activity;
class ActivityEntry;
class Task;

// The bar of activity entries on the home screen: one for each activity in action that still has something to give.
// Iterating over it gives the entries that are shown.
class ActivityEntryService : public engine::Component {
public:
    struct ActvitiyEntryInfo {
        void Describe(engine::Fields& fields);

        int ActivityID = 0;
        engine::Template Template;
    };

    void Describe(engine::Fields& fields) override;
    void OnFrame(float dt) override;

    void Active(std::vector<Activity*> inAction);
    void UnActive();
    bool ShouldShowEntry(int activtyId) const;
    // Empty unless it is shown.
    engine::Handle<ActivityEntry> TryGetActivityEntryByID(int acitivytID) const;

    auto begin() const { return activityEntries.begin(); }
    auto end() const { return activityEntries.end(); }

private:
    void BuildEntries();
    void ReleaseEntries();
    engine::Handle<ActivityEntry> EntryFor(int activityId);

    std::vector<ActvitiyEntryInfo> actvitiyEntryInfos; // activities with a look of their own
    engine::Template activityEntryGo;                  // the look of all others
    std::vector<engine::Handle<ActivityEntry>> activityEntries;
    std::map<int, engine::Handle<ActivityEntry>> activityEntriesMap; // every entry ever made, for reuse
    std::vector<Activity*> activities;
    bool isOutOfDate = false; // an activity has opened or closed since the entries were built
};

} // namespace Tessel::Framework::MatchGame
