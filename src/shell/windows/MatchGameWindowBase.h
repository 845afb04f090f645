// The base of every window of the meta game. It remembers the template that it was made from, and gives that back
// when it is dismissed.
#pragma once

#include "engine/mvvm/Window.h"
#include "engine/scene/Template.h"

namespace Tessel::Framework::MatchGame {

class MatchGameWindowBase : public engine::Window {
public:
    // Empty when the window did not come from the resource service.
    const engine::Template& AssetRequest() const { return assetRequest; }
    void SetAssetRequest(engine::Template value) { assetRequest = value; }

protected:
    void DoDismiss() override;

private:
    engine::Template assetRequest;
};

} // namespace Tessel::Framework::MatchGame
