// Calendar tests and countdown texts. All times are local, and a day starts at midnight.
#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>

namespace Tessel::Framework::MatchGame::TimeUtil {

bool CheckTheSameDay(engine::DateTime time1, engine::DateTime time2);
// True when `time2` falls on the day after `time1`.
bool CheckTheNextDay(engine::DateTime time1, engine::DateTime time2);
// Whole seconds from `time1` to `time2`.
std::int64_t ComputeDeltaTime(engine::DateTime time2, engine::DateTime time1);
// Seconds until the next midnight.
int GetRemmainTimeOfDay();
// A wait that the game writes as now plus `seconds` is never further off than that. One that is was written under a
// clock that has since been put back, and it ends `seconds` from now.
engine::DateTime NoFurtherThan(engine::DateTime deadline, double seconds);
// From Sunday 0 ... Saturday 6 to Monday 1 ... Sunday 7; 0 for anything else.
int GetWeekOfDayIndex(int dayOfWeek);

// "01:02:03"; whole days are not shown.
std::string GetTimeFormat(engine::TimeSpan span);
std::string GetTimeFormat(std::int64_t seconds);
// "03d05h" from one day on, else the clock text.
std::string GetTimeFormat2(std::int64_t seconds);
// "02:03" below an hour, "24:02:03" below 25 hours, then "01d01h".
std::string GetLifeTimeFormat(std::int64_t seconds);

// A length of minutes as every screen words it, in the units of the current language: whole hours in hours, anything
// else in minutes. The pattern holds "{0}" for the number.
struct MinutesFormat {
    std::string pattern;
    int count;
};
MinutesFormat GetMinutesFormat(int minutes);
// The same written out: "2 h", "90 min"; "2 Std." in German, "2小时" in Chinese.
std::string GetMinutesText(int minutes);

} // namespace Tessel::Framework::MatchGame::TimeUtil
