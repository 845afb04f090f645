/*
 * Compares dates and turns lengths of time into display texts. The overloads that take seconds go
 * through SpanOf first, which clamps negatives to zero, and then pick a layout by size.
 */
#include "shell/time/TimeUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "shell/language/ViewModuleExtension.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame::TimeUtil {

using namespace engine;

namespace {

constexpr int HoursText = 1003;
constexpr int MinutesText = 1004;

// A deadline that has just passed shows as zero, never as a negative time.
TimeSpan SpanOf(std::int64_t seconds) {
    return {std::max<std::int64_t>(seconds, 0) * TimeSpan::TicksPerSecond};
}

std::string DaysAndHours(TimeSpan span) {
    return Format("{:02}d{:02}h", span.Days(), span.Hours());
}

} // namespace

bool CheckTheSameDay(DateTime time1, DateTime time2) {
    return time1.Date() == time2.Date();
}

bool CheckTheNextDay(DateTime time1, DateTime time2) {
    return time1.Date().AddDays(1) == time2.Date();
}

std::int64_t ComputeDeltaTime(DateTime time2, DateTime time1) {
    return (time2 - time1).WholeSeconds();
}

int GetRemmainTimeOfDay() {
    // At 23:59:50 this gives 10, and at midnight exactly the full 86400, never 0.
    return 86400 - static_cast<int>(Clock::Now().TimeOfDay().WholeSeconds());
}

DateTime NoFurtherThan(DateTime deadline, double seconds) {
    // With 3600 seconds at 12:00, a deadline of 15:00 becomes 13:00, while one of 12:30 stays.
    return std::min(deadline, Clock::Now().AddSeconds(seconds));
}

int GetWeekOfDayIndex(int dayOfWeek) {
    if (dayOfWeek < 0 || dayOfWeek > 6)
        return 0;
    return dayOfWeek == 0 ? 7 : dayOfWeek;
}

std::string GetTimeFormat(TimeSpan span) {
    return Format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string GetTimeFormat(std::int64_t seconds) {
    return GetTimeFormat(SpanOf(seconds));
}

std::string GetTimeFormat2(std::int64_t seconds) {
    const TimeSpan span = SpanOf(seconds);
    // 86399 seconds give "23:59:59", and 90000 give "01d01h".
    return span.Days() < 1 ? GetTimeFormat(span) : DaysAndHours(span);
}

std::string GetLifeTimeFormat(std::int64_t seconds) {
    const TimeSpan span = SpanOf(seconds);
    // Total hours, not the hours within the day: for 86523 seconds this is 24, which gives
    // "24:02:03", where span.Hours() would be 0.
    const std::int64_t hours = span.ticks / TimeSpan::TicksPerHour;
    if (hours > 24)
        return DaysAndHours(span);
    if (hours > 0)
        return Format("{:02}:{:02}:{:02}", hours, span.Minutes(), span.Seconds());
    return Format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

MinutesFormat GetMinutesFormat(int minutes) {
    // 120 minutes become 2 with the hours text, and 90 stay 90 with the minutes text. Zero also
    // divides evenly, so it is worded as 0 hours.
    if (minutes % 60 == 0)
        return {ViewModuleExtension::GetLocalText(HoursText), minutes / 60};
    return {ViewModuleExtension::GetLocalText(MinutesText), minutes};
}

std::string GetMinutesText(int minutes) {
    const auto [pattern, count] = GetMinutesFormat(minutes);
    return FormatText(pattern, count);
}

} // namespace Tessel::Framework::MatchGame::TimeUtil
