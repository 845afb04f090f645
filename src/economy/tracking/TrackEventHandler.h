#pragma once

#include "economy/sdk/HostReporter.h"

#include <memory>

namespace Tessel::Framework::MatchGame {

struct TrackEventData;

// Sends a counter event's token to the attribution service.
class TrackEventHandler {
public:
    virtual ~TrackEventHandler() = default;
    virtual void TrackEvent(const TrackEventData& data) = 0;
};

class DefaultTrackEventHandler : public TrackEventHandler {
public:
    void TrackEvent(const TrackEventData&) override {}
};

// Sends through the host; a host without the attribution class is logged once, and nothing is sent.
class AndroidTrackEventHanlder : public TrackEventHandler {
public:
    AndroidTrackEventHanlder();
    void TrackEvent(const TrackEventData& data) override;

private:
    SDK::HostReporter attribution;
};

// Lets an event through to another handler only as often as its row allows.
class TrackEventHandlerProxy : public TrackEventHandler {
public:
    explicit TrackEventHandlerProxy(std::unique_ptr<TrackEventHandler> handler) : handler(std::move(handler)) {}
    void TrackEvent(const TrackEventData& data) override;

    bool EnableLog = false;

private:
    std::unique_ptr<TrackEventHandler> handler;
};

} // namespace Tessel::Framework::MatchGame
