/*
 * Gives the local time from the system clock or, once a time has been set, as that time plus the
 * game time elapsed since, both kept in one global.
 */
#include "engine/core/Clock.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

struct SetClock {
    std::optional<DateTime> setTo;
    double setAt = 0;
};

DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double sinceEpoch = std::chrono::duration<double>(now.time_since_epoch()).count();
    // A DateTime has no zone, so the zone's offset is added to the UTC count: two hours ahead of
    // UTC adds 7200 seconds.
    return DateTime(1970, 1, 1).AddSeconds(sinceEpoch + static_cast<double>(local.tm_gmtoff));
}

} // namespace

DateTime Clock::Now() {
    const SetClock& clock = Global<SetClock>();
    return clock.setTo ? clock.setTo->AddSeconds(Time::Elapsed() - clock.setAt) : SystemNow();
}

void Clock::Set(DateTime now) {
    Global<SetClock>() = {now, Time::Elapsed()};
}

} // namespace engine
