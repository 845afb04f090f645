/*
 * Decides whether a bonus day is due and which one, and records claims in the player prefs.
 * HasDailyBonus installs the rules and runs the same-day test, which leaves the last claim's time
 * in LastEarnTime. DueDay and DailyBonusDisplayAuto work from that field, so they belong after it.
 * SetActivityTime writes the time and index that the next check reads.
 */
#include "activities/bonus/SevenDailyBonusService.h"

#include "activities/common/ActivityTools.h"
#include "economy/ads/AdsService.h"
#include "engine/core/Clock.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/time/TimeUtil.h"

namespace PublicTools_Kelvast {

using namespace engine;
using namespace Tessel::Framework::MatchGame;
using namespace ActivityTools;

void SevenDailyBonusService::Init(int, const Rules& given) {
    // The base clears the rules, so it has to run before they are installed.
    DailyActivityService::Init(Days, given);
    rules = given.IsComplete() ? given
                               : Rules{[this](DateTime time) { return CheckSameDayFunc(time); }, GetCurrentIndexFunc,
                                       GetLastEarnTimeFunc, DailyBonusDisplayFunc};
}

bool SevenDailyBonusService::HasDailyBonus() {
    // Empty rules are incomplete, so each check goes back to the service's own set.
    Init(Days, {});
    const bool hasVideo = Game().AdsService().HasVideo(VideoPage);
    // DailyActivityDetect stands first so that a missing video or play count can't skip its
    // refresh of LastEarnTime.
    return DailyActivityDetect(Clock::Now()) && hasVideo && Game().PlayTimesOnThisLaunch() > 0;
}

bool SevenDailyBonusService::DailyActivityDetect(DateTime loginTime) {
    // The level gate short-circuits: for a player it refuses, the same-day test does not run and
    // LastEarnTime stays as it was.
    return DailyActivityService::DailyActivityDetect(loginTime) && !rules.InTheSameDay(loginTime);
}

int SevenDailyBonusService::DueDay() const {
    // A claim whose time can't be read still took its day, and only one never made starts the cycle.
    const bool claimed = LastEarnTime != DateTime() || Prefs().UserPrefs().IsDamaged<DateTime>(LASTEARNTIME_SEVENDAY);
    return claimed ? rules.GetCurrentIndex() : 0;
}

void SevenDailyBonusService::DailyBonusDisplayAuto(std::function<void()> onWindowHide) {
    rules.DailyBonusDisplay(DueDay(), ActivityPeriod(), std::move(onWindowHide));
}

void SevenDailyBonusService::SetActivityTime(DateTime earnTime, int earnIndex) {
    Prefs().SetObject(LASTEARNTIME_SEVENDAY, earnTime);
    // Stores the day that comes next: 1 after the first claim, and 0 after the seventh, which
    // passes 7.
    Prefs().SetInt(LASTEARNINDEX_SEVENDAY, earnIndex < Days ? earnIndex : 0);
}

bool SevenDailyBonusService::CheckSameDayFunc(DateTime time) {
    // Kept in the field because DueDay needs it later. After a claim on Tuesday, a clock set back
    // to Monday still counts as claimed, while Wednesday is free.
    LastEarnTime = rules.GetLastEarnTime();
    // Setting the clock back earns nothing.
    return LastEarnTime != DateTime() && (time < LastEarnTime || TimeUtil::CheckTheSameDay(time, LastEarnTime));
}

int SevenDailyBonusService::GetCurrentIndexFunc() {
    const int index = Prefs().GetInt(LASTEARNINDEX_SEVENDAY);
    // A stored index outside 0 to 6 restarts the cycle at 0.
    return index >= 0 && index < Days ? index : 0;
}

DateTime SevenDailyBonusService::GetLastEarnTimeFunc() {
    return Prefs().GetObject<DateTime>(LASTEARNTIME_SEVENDAY);
}

void SevenDailyBonusService::DailyBonusDisplayFunc(int currentDay, int totalDay, std::function<void()> onWindowHide) {
    Game().OpenDailyBonusWindow(currentDay, totalDay, std::move(onWindowHide));
}

} // namespace PublicTools_Kelvast
