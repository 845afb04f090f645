/*
 * Converts between calendar dates and a single count of ticks since the first day of the year 1.
 * The parts of a date are checked in TryMake, which the throwing constructor also goes through,
 * while counts of ticks are clamped into range instead of refused. Calendar parts aren't stored
 * but worked out from the ticks on each call.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int LastYear = 9999;
// The last tick of the year 9999: the start of the year 10000, less one.
constexpr std::int64_t LastTick =
    (chrono::sys_days(chrono::year(LastYear + 1) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double Longest = static_cast<double>(LastTick) / TicksPerSecond;
    // Clamping comes first, because llround has no defined result beyond its range. 0.0016 seconds
    // is 1.6 ms, which rounds to 2 and gives 20,000 ticks.
    return {std::llround(std::clamp(seconds, -Longest, Longest) * 1000) * (TicksPerSecond / 1000)};
}

DateTime::DateTime(std::int64_t ticks) : ticks(std::clamp<std::int64_t>(ticks, 0, LastTick)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto made = TryMake(year, month, day, hour, minute, second);
    if (!made)
        throw Error("there is no date {}/{}/{} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    *this = *made;
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The range check lets through days such as 31 April, which only the calendar refuses.
    if (!date.ok())
        return std::nullopt;
    return DateTime((chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay +
                    (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(ticks)).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(ticks)).month()));
}
int DateTime::Day() const {
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(ticks)).day()));
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::AddYears(int years) const {
    const int year = std::clamp(Year() + years, 1, LastYear);
    // Fails only for 29 February in a common year: 2024-02-29 10:00 plus one year gives 2025-02-28
    // 10:00.
    const auto sameDay = TryMake(year, Month(), Day());
    return (sameDay ? *sameDay : DateTime(year, 2, 28)) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Neither term exceeds LastTick, about 3.2e18, in size, so the sum fits 64 bits before the
    // constructor clamps it.
    return DateTime(ticks + std::clamp(span.ticks, -LastTick, LastTick));
}

std::string DateTime::ToString() const {
    return Format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace engine
