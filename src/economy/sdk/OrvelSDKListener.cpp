/*
 * Turns the host's text messages into ad records or an exit answer and passes them to the service.
 * SetSDKService has to come first, since without a service both are silently dropped.
 */
#include "economy/sdk/OrvelSDKListener.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Message.h"

using namespace engine;

void OrvelSDKListener::Answer(Message& message) {
    if (message.Is("onAdEvent"))
        onAdEvent(message.Argument().AsString());
    message.On("OnExit", this, &OrvelSDKListener::OnExit);
}

void OrvelSDKListener::onAdEvent(const std::string& jsonString) {
    if (Trim(jsonString).empty())
        return;
    try {
        // The try also covers the service, so an exception that escapes it is logged under the
        // same text as bad JSON.
        onAdEvent(OrvelAdData::FromJson(jsonString));
    } catch (const std::exception& error) {
        Log::Error("json转换AdData失败，{}", error.what());
    }
}

void OrvelSDKListener::onAdEvent(const OrvelAdData& adData) {
    if (service)
        service->onAdEvent(adData);
}

void OrvelSDKListener::OnExit(const std::string& isExit) {
    Log::Info("onexit {}", isExit);
    // Only the exact text "true" confirms leaving; "True" or "1" counts as staying.
    OnGameExit(isExit == "true");
}

void OrvelSDKListener::OnGameExit(bool isExit) {
    if (service)
        service->OnExit().Raise(isExit);
}
