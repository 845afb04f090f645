#pragma once

#include "board/play/results/CollectionInfo.h"
#include "shell/config/ConfigureDataBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

// One thing that a mission's currency buys.
struct CollectionExchangeInfo {
    int id = -1;
    int giftConfigureID = 0;
    int consumeNum = 0; // the price
    int quotaNum = 0;   // how often it may be bought; below 0 without limit
};

struct MissionRow {
    void Describe(engine::Fields& fields);
    // Derives `ExchangeInfos`. Throws an error that names the row when the text is malformed.
    void Parse();
    int Key() const { return MissionId; }

    int MissionId = 0;
    int ActivityId = 0;
    int Total = 0;       // the most collectibles in one level
    int Weight = 0;      // the chance in percent that a new piece carries one
    int Most = 0;        // the most on the board at a time
    int Amount = 0;      // how many are placed at the start
    std::string Rewards; // "id,gift,price,quota;id,gift,price,quota"
    std::vector<CollectionExchangeInfo> ExchangeInfos;
};

// The collection missions: what the board hands out, and what it can be exchanged for.
class MissionData : public ConfigureDataBase<MissionRow> {
public:
    static constexpr std::string_view Name = "MissionData";

    const Item* GetItemByAcitivityId(int activityId) const;
    // The most collectibles of the mission that one level gives: 0 for a mission that there is no row for.
    int MostOfALevel(int missionId) const;
    // Its id is -1 when there is no such entry.
    CollectionExchangeInfo GetCollectionExchangeInfo(int missionId, int id) const;
    static std::optional<EliminateModule::CollectionInfo> ToCollectionInfo(const Item* item);
};

} // namespace Tessel::Framework::MatchGame
