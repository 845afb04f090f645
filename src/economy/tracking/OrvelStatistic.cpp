/*
 * Sends a statistics text to the host's class as the single argument of "TrackEvent", binding that
 * class on first need.
 */
#include "economy/tracking/OrvelStatistic.h"

#include "economy/sdk/HostBridge.h"
#include "economy/sdk/HostReporter.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/GameStart.h"

using namespace engine;

namespace Tessel::Framework::MatchGame::OrvelStatistic {

// Entries a=1 and b=2 give "a=1\r\nb=2".
std::string ConvertToString(const TrackMap& map) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : map.Entries())
        lines.push_back(key + "=" + value);
    return Join(lines, "\r\n");
}

namespace {

// Bound on first use, and kept.
struct Statistic {
    SDK::HostReporter bound;
};

} // namespace

void ReportEvent(const std::string& msg) {
    if (!GameStart::Instance().UseSDK() || !Host::Current())
        return;
    SDK::HostReporter& statistic = Global<Statistic>().bound;
    // A failed lookup leaves the reporter unbound, so the next event tries again and, failing
    // that, logs the error once more.
    if (!statistic)
        statistic = SDK::HostReporter(SDK::HostBridge::FindClass(SDK::HostBridge::StatisticClass));
    if (statistic)
        statistic.Report("TrackEvent", {msg});
    else
        Log::Error("OrvelSatistic:Track Error!!! Can't find the java class OrvelStatistic");
}

} // namespace Tessel::Framework::MatchGame::OrvelStatistic
