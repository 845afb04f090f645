/*
 * Sends event tokens to the host, behind a proxy that consults the decider before a send and saves
 * a record after it.
 */
#include "economy/tracking/TrackEventHandler.h"

#include "economy/sdk/HostBridge.h"
#include "economy/tracking/TrackEventData.h"
#include "economy/tracking/TrackEventUtil.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

AndroidTrackEventHanlder::AndroidTrackEventHanlder()
    : attribution(SDK::HostBridge::ExpectClass(SDK::HostBridge::AttributionClass)) {}

void AndroidTrackEventHanlder::TrackEvent(const TrackEventData& data) {
    attribution.Report("trackEvent", {data.EventToken});
}

void TrackEventHandlerProxy::TrackEvent(const TrackEventData& data) {
    if (!TrackEventDecider::ShouldTrackEvent(data))
        return;
    handler->TrackEvent(data);
    // Recorded after the check, which must see the record of the previous send. Records are kept
    // by token, so rows that share a token also share their limit.
    TrackEventUtil::RecordTrackEvent(data.EventToken);
    if (EnableLog && GameStart::Instance().DebugMode())
        Log::Info("事件追踪：【{}】->{}", data.EventName, data.EventToken);
}

} // namespace Tessel::Framework::MatchGame
