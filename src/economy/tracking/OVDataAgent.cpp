/*
 * Sends analytics events to the host's agent or, in the default agent, only to the log. Both log
 * through LogEvent, which respects the log switch and masks the purchase token first.
 */
#include "economy/tracking/OVDataAgent.h"

#include "economy/sdk/HostBridge.h"
#include "engine/core/Log.h"

using namespace engine;

namespace Tessel::Framework::SDK::Orvel {

std::string OVDataAgent::Masked(const std::string& mapString) {
    constexpr std::string_view secret = "purchase_token";
    // Parameters that never mention the token are returned as they are, without the cost of
    // parsing.
    if (mapString.find(secret) == std::string::npos)
        return mapString;
    try {
        Json parameters = Json::Parse(mapString);
        // {"purchase_token":"abc","n":1} keeps n and gets "***" as its token.
        if (Json* token = parameters.Find(secret))
            *token = "***";
        return parameters.Dump();
    } catch (const std::exception&) {
        return "***"; // there is no telling where the token ends
    }
}

void OVDataAgent::LogEvent(const std::string& key, const std::string& mapString) const {
    if (enableLog)
        Log::Info("【Orvel事件打点】，事件key【{}】, 参数【{}】", key, Masked(mapString));
}

AndroidOVDataAgent::AndroidOVDataAgent() : invoker(HostBridge::ExpectClass(HostBridge::DataAgentClass)) {}

void AndroidOVDataAgent::setCustomShopEventPages(const std::vector<std::string>& customShopPages) {
    invoker.Report("setCustomShopEventPages", {customShopPages});
}

void AndroidOVDataAgent::setLogSwitch(bool enable) {
    // The base keeps the switch for LogEvent, and the host gets it for its own logging.
    OVDataAgent::setLogSwitch(enable);
    invoker.Report("setLogSwitch", {enable});
}

void AndroidOVDataAgent::trackEvent(const std::string& key, const std::string& mapString) {
    // The host receives the parameters unmasked; only the log line is masked.
    invoker.Report("trackEvents", {key, mapString});
    LogEvent(key, mapString);
}

void DefaultOVDataAgent::setCustomShopEventPages(const std::vector<std::string>& customShopPages) {
    if (!enableLog)
        return;
    Log::Info("【设置商店自定义page】");
    for (const std::string& page : customShopPages)
        Log::Info("-【{}】", page);
}

} // namespace Tessel::Framework::SDK::Orvel
