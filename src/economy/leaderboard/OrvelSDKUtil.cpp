/*
 * Carries messages between the leaderboard code and the host. CallSDK sends a request and binds
 * the shared reporter on first use; OnSDKMessage parses an answer, picks the handler by its ID and
 * passes on the JSON held in stringValue2. Both log through the same reporter.
 */
#include "economy/leaderboard/OrvelSDKUtil.h"

#include "economy/leaderboard/GoogleLeaderUtil.h"
#include "economy/sdk/HostBridge.h"
#include "economy/sdk/HostReporter.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "shell/GameStart.h"

using namespace engine;

namespace OrvelSDK::OrvelSDKUtil {

using namespace Tessel::Framework;

namespace {

// A type of its own gives this channel its own global reporter, apart from any other HostReporter
// kept in Global.
struct Channel {
    SDK::HostReporter bound;
};

} // namespace

void CallSDK(const SDKMsgInfo& info) {
    if (!MatchGame::GameStart::Instance().UseSDK())
        return;
    SLog(Format("CallSDK: info id is {}", info.id));
    SDK::HostReporter& channel = Global<Channel>().bound;
    // Bound on the first call that gets past the switch, so the host class is not looked up while
    // the SDK is off.
    if (!channel)
        channel = SDK::HostReporter(SDK::HostBridge::FindClass(SDK::HostBridge::CallMethodClass));
    info.SendThrough(channel);
}

void SLog(const std::string& message) {
    Global<Channel>().bound.Report("SLog", {message});
}

void OnSDKMessage(const std::string& jsonString) {
    SLog("OnSDKMessage: message is " + jsonString);
    const SDKData data = SDKData::FromJson(jsonString);
    // The answer must name the same board that the request sent in stringValue; one for another
    // board is logged and dropped.
    const bool ours = data.stringValue == GoogleLeaderUtil::BoardName;
    if (data.ID == SDKID::loadGoogleleaderboard) {
        SLog("OnSDKMessage: loadGoogleleaderboard");
        if (ours)
            GoogleLeaderUtil::OnLoadedGoogleLeaderboard(data.stringValue2);
    } else if (data.ID == SDKID::loadPlayerLeaderboard) {
        SLog("OnSDKMessage: loadPlayerLeaderboard");
        if (ours)
            GoogleLeaderUtil::OnLoadedPlayerLeaderboard(data.stringValue2);
    }
}

} // namespace OrvelSDK::OrvelSDKUtil
