#pragma once

#include "economy/sdk/OrvelSDKService.h"
#include "engine/scene/Component.h"

// Sits on the scene object to which the host addresses its advertising messages and the answer to its exit page.
class OrvelSDKListener : public engine::Component, public Tessel::Framework::SDK::Orvel::IOrvelSDKListener {
public:
    using OrvelAdData = Tessel::Framework::SDK::Orvel::OrvelAdData;
    using OrvelSDKService = Tessel::Framework::SDK::Orvel::OrvelSDKService;

    void SetSDKService(OrvelSDKService& value) override { service = value; }
    void onAdEvent(const OrvelAdData& adData) override;
    void OnGameExit(bool isExit) override;

    // The host's two messages. A malformed ad record, or a listener that fails on one, is only logged.
    void onAdEvent(const std::string& jsonString);
    void OnExit(const std::string& isExit);
    void Answer(engine::Message& message) override;

private:
    engine::Handle<OrvelSDKService> service;
};
