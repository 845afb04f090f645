/*
 * Ties a reward row's fields to their config names; only the day, its key, is required.
 */
#include "activities/bonus/DailyBonusData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void DailyBonusRow::Describe(Fields& f) {
    f.Required("day", day);
    f("propID", propID);
    f("UnavailableDayIcon", UnavailableDayIcon);
}

} // namespace Tessel::Framework::MatchGame
