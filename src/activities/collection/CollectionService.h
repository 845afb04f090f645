#pragma once

#include "engine/core/Event.h"
#include "engine/core/NamedEnum.h"

#include <vector>

namespace Tessel::Framework::MatchGame {

class Activity;
class ActivityService;
class MissionData;
struct MissionRow;

NAMED_ENUM(ExchangeResultType, Unknown, NoSuchInfo, NoCurrency, NoQuota, Successful);

// The collection activity: which mission is running, the currency that won levels have brought for it, and its exchange
// for gifts. The counters are stored by mission and never cleared.
class CollectionService : public engine::Tracked {
public:
    void SetMissionData(const MissionData& table) { missionData = &table; }
    void OnActivityStateChanged(ActivityService& activityService);

    bool HasCollectionActivity() const;
    // Null while no collection activity is open; otherwise the first mission met in this run.
    const MissionRow* GetCurrentMissionItem();
    // The mission that a level carries: none for a replay.
    const MissionRow* GetCurrentMissionItem(int level) const;

    int GetCurrency(int missionId) const;
    // How many exchanges of the entry were made.
    int GetQuota(int missionId, int id) const;
    void SaveCurrency(int missionId, int count);
    void OnPassLevel(int missionId);
    ExchangeResultType Exchange(int missionId, int id);

    // Raised by an exchange, with (mission, currency) and (mission, entry, exchanges made).
    engine::Event<int, int> OnCollectionCurrencyChanged;
    engine::Event<int, int, int> OnCollectionQuotaChanged;

private:
    const MissionRow* RunningMission() const;

    std::vector<Activity*> collectionActivitys;
    const MissionData* missionData = nullptr;
    const MissionRow* currentMissionItem = nullptr;
};

} // namespace Tessel::Framework::MatchGame
