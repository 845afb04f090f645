#pragma once

#include "app/host/BridgeHost.h"
#include "engine/core/Handle.h"

#include <functional>

namespace Tessel::Framework::MatchGame {

class HostDialog;

// Stands in for a phone's advertising, store and exit page with three small dialogs, so that the whole game can be
// played on a desktop. It has no interstitials, banners or leaderboards, charges nothing and never uses the network;
// whatever else it is told goes to the debug log.
class DesktopHost : public BridgeHost {
public:
    DesktopHost() : BridgeHost("desktop") {}

private:
    engine::HostValue OnCall(const Call& call) override;
    void ShowVideo(const std::string& page);
    void Pay(const std::string& sku);
    void ShowExit();

    engine::Handle<HostDialog> dialog;
};

} // namespace Tessel::Framework::MatchGame
