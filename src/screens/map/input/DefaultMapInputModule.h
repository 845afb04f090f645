// The map's input, polled every frame. Every press is a drag, and also a tap when it ends on the object that it began
// on. A template may carry this in place of EventSystemMapInputModule.
#pragma once

#include "screens/map/input/MapInputModuleBase.h"

#include <optional>

namespace Tessel::Framework::MatchGame::Map {

class DefaultMapInputModule : public MapInputModuleBase {
public:
    // World units of the map camera to one of the main camera, through which the pointer is followed.
    float Scale();
    static bool IsPointerOnUI();
    engine::Vec2 GetCurrentWorldPosition() const;

private:
    void OnFrame(float dt) override;
    void Press();
    void Release(bool isTap);
    engine::Vec2 TakeMovement();
    engine::Camera& PointerCamera() const;
    engine::Handle<engine::Object> ObjectUnderPointer() const;

    engine::Vec2 lastPoint{0, 0};
    bool isDraging = false;
    std::optional<float> scale;
    engine::Handle<engine::Object> pressed;
};

} // namespace Tessel::Framework::MatchGame::Map
