#pragma once

#include "engine/core/Json.h"
#include "engine/host/Host.h"

namespace Tessel::Framework::SDK::HostBridge {

// The names under which the game and its host find each other, and the reading of the host's records.

inline constexpr std::string_view PlayerClass = "com.hostbridge.android.Player";
inline constexpr std::string_view CallMethodClass = "com.hostbridge.android.CallMethod";
inline constexpr std::string_view DataAgentClass = "com.hostbridge.android.OVDataAgentInvoker";
inline constexpr std::string_view StatisticClass = "com.hostbridge.android.OrvelStatistic";
inline constexpr std::string_view AttributionClass = "com.hostbridge.android.AdjustTapper";
inline constexpr std::string_view ActivityField = "currentActivity";
inline constexpr std::string_view AdInvokerField = "orvelSDKInvoker";

// The two scene objects that receive the host's messages.
inline constexpr const char* MessageHandleObject = "SDKMessageHandle";
inline constexpr const char* AdListenerObject = "OrvelSDKListener";

// Null when there is no host, or it has no such class or activity.
engine::HostRef FindClass(std::string_view name);
engine::HostRef Activity();
// The same for the parts that a host is expected to have: one that it lacks is logged, and the game goes on without
// whatever needs it. Quiet when there is no host at all.
engine::HostRef ExpectClass(std::string_view name);
engine::HostRef ExpectAdInvoker();

// Throws unless the text is a JSON object.
engine::Json ParseRecord(std::string_view text);
// A missing or null key gives the empty text, or 0; a value of the wrong kind throws. A number may stand for a text.
std::string TextOf(const engine::Json& record, std::string_view key);
int IntOf(const engine::Json& record, std::string_view key);

} // namespace Tessel::Framework::SDK::HostBridge
