/*
 * Keeps the period of a claim cycle, empties the rules on Init and turns away players of low
 * level.
 */
#include "activities/bonus/DailyActivityService.h"

#include "activities/common/ActivityTools.h"
#include "shell/prefs/PlayerPrefService.h"

namespace PublicTools_Kelvast {

void DailyActivityService::Init(int period, const Rules&) {
    ClearData();
    activityPeriod = period;
}

bool DailyActivityService::DailyActivityDetect(engine::DateTime) {
    // The comparison is strict: level 10 is refused, level 11 passes.
    constexpr int LastLevelWithoutBonus = 10;
    return Tessel::Framework::MatchGame::ActivityTools::Prefs().GetPlayerLevel() > LastLevelWithoutBonus;
}

} // namespace PublicTools_Kelvast
