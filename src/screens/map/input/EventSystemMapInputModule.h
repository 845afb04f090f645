// The map's input as the event system reports it. Whatever a window catches never arrives here, and a press that has
// become a drag is no tap. The map camera has to be below this component's object.
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "screens/map/input/MapInputModuleBase.h"

namespace Tessel::Framework::MatchGame::Map {

class EventSystemMapInputModule : public MapInputModuleBase, public engine::ClickHandler, public engine::DragHandler {
public:
    // Covers the camera's view with a collider, so that a press anywhere is reported.
    void SetMapCamera(engine::Camera& camera) override;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
};

} // namespace Tessel::Framework::MatchGame::Map
