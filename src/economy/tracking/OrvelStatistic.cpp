#include "economy/tracking/OrvelStatistic.h"

#include "economy/sdk/HostBridge.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/GameStart.h"

using namespace engine;

namespace Tessel::Framework::MatchGame::OrvelStatistic {

std::string ConvertToString(const TrackMap& map) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : map.Entries())
        lines.push_back(key + "=" + value);
    return Join(lines, "\r\n");
}

void ReportEvent(const std::string& msg) {
    if (!GameStart::Instance().UseSDK() || !Host::Current())
        return;
    if (const HostRef statistic = SDK::HostBridge::FindClass(SDK::HostBridge::StatisticClass))
        statistic->Call("TrackEvent", {msg});
    else
        Log::Error("OrvelSatistic:Track Error!!! Can't find the java class OrvelStatistic");
}

} // namespace Tessel::Framework::MatchGame::OrvelStatistic
