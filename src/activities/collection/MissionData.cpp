/*
 * Reads the mission rows and answers lookups by activity, by mission and by exchange entry. Parse
 * turns the Rewards text into ExchangeInfos, which GetCollectionExchangeInfo searches later, so a
 * row has to be parsed before its entries can be found.
 */
#include "activities/collection/MissionData.h"

#include "activities/common/ActivityTools.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame {

using namespace engine;

void MissionRow::Describe(Fields& f) {
    f.Required("MissionId", MissionId);
    f("ActivityId", ActivityId);
    f("Total", Total);
    f("Weight", Weight);
    f("Most", Most);
    f("Amount", Amount);
    f("Rewards", Rewards);
}

void MissionRow::Parse() {
    const std::string place = Format("mission {}, Rewards", MissionId);
    // Cleared first, so parsing a row again doesn't double its entries.
    ExchangeInfos.clear();
    for (const std::string& entry : Split(Rewards, ';')) {
        const std::vector<int> numbers = ActivityTools::ParseNumbers(entry, ',', place);
        // Numbers after the fourth are ignored. "1,20,50,3" becomes entry 1 with gift 20, price 50
        // and quota 3.
        if (numbers.size() < 4)
            throw Error("{}: \"{}\" has fewer than four numbers", place, entry);
        ExchangeInfos.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
}

const MissionRow* MissionData::GetItemByAcitivityId(int activityId) const {
    // The first row with the activity's id wins. The result points into the table and is not a
    // copy.
    const auto found = std::ranges::find(Items(), activityId, &MissionRow::ActivityId);
    return found == end() ? nullptr : &*found;
}

// Those placed at the start count toward the total that it creates, but are placed however few that is.
int MissionData::MostOfALevel(int missionId) const {
    const MissionRow* mission = GetItem(missionId);
    // A Total of 5 with an Amount of 8 gives 8, the other way round too.
    return mission ? std::max(mission->Total, mission->Amount) : 0;
}

CollectionExchangeInfo MissionData::GetCollectionExchangeInfo(int missionId, int id) const {
    if (const MissionRow* mission = GetItem(missionId))
        for (const CollectionExchangeInfo& entry : mission->ExchangeInfos)
            if (entry.id == id)
                return entry;
    // A default entry has the id -1, which callers test for.
    return {};
}

std::optional<EliminateModule::CollectionInfo> MissionData::ToCollectionInfo(const MissionRow* item) {
    if (!item)
        return std::nullopt;
    return EliminateModule::CollectionInfo{item->MissionId, item->Total, item->Weight, static_cast<float>(item->Most),
                                           item->Amount};
}

} // namespace Tessel::Framework::MatchGame
