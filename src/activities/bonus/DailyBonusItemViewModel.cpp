/*
 * Turns a reward row into what a day's cell shows: its icon and one item model for each pack of
 * the gift.
 */
#include "activities/bonus/DailyBonusItemViewModel.h"

#include "activities/common/ActivityTools.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

DailyBonusItemViewModel::DailyBonusItemViewModel(const DailyBonusRow& row, DailyBonusData::EarnType earnType)
    : Day(row.day), EarnTypeVM(earnType), UnavailableDayIcon(ActivityTools::SpriteOf(row.UnavailableDayIcon)) {
    // A gift without packs leaves the list empty, and the cell then fills no reward slots.
    for (const KnapsackItemRow* pack : ActivityTools::PacksOfGift(row.propID))
        ReceivedItemViewModel.emplace_back(std::make_shared<KnapsackItemViewModel>())->Init(*pack, "x{0}");
}

} // namespace Tessel::Framework::MatchGame
