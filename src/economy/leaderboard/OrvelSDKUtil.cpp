#include "economy/leaderboard/OrvelSDKUtil.h"

#include "economy/leaderboard/GoogleLeaderUtil.h"
#include "economy/sdk/HostBridge.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "shell/GameStart.h"

using namespace engine;

namespace OrvelSDK::OrvelSDKUtil {

using namespace Tessel::Framework;

namespace {

struct Channel {
    HostRef bound;
};

} // namespace

void CallSDK(const SDKMsgInfo& info) {
    if (!MatchGame::GameStart::Instance().UseSDK())
        return;
    SLog(Format("CallSDK: info id is {}", info.id));
    HostRef& channel = Global<Channel>().bound;
    if (!channel)
        channel = SDK::HostBridge::FindClass(SDK::HostBridge::CallMethodClass);
    if (channel)
        info.SendThrough(*channel);
}

void SLog(const std::string& message) {
    if (const HostRef& channel = Global<Channel>().bound)
        channel->Call("SLog", {message});
}

void OnSDKMessage(const std::string& jsonString) {
    SLog("OnSDKMessage: message is " + jsonString);
    const SDKData data = SDKData::FromJson(jsonString);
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
