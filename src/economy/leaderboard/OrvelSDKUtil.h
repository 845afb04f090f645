#pragma once

#include "economy/sdk/SDKData.h"

namespace OrvelSDK::OrvelSDKUtil {

// The leaderboards' end of the host's general channel.

using Tessel::Framework::MatchGame::SDKData;
using Tessel::Framework::MatchGame::SDKMsgInfo;
namespace SDKID = Tessel::Framework::MatchGame::SDKID;

// Nothing while the SDK is switched off.
void CallSDK(const SDKMsgInfo& info);
inline void CallSDK(int id) {
    CallSDK(SDKMsgInfo{id});
}
// Writes to the host's log, once the first call has bound the channel.
void SLog(const std::string& message);
// The answers 401 and 402. Throws on a malformed one.
void OnSDKMessage(const std::string& jsonString);

} // namespace OrvelSDK::OrvelSDKUtil
