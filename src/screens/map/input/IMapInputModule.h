// Turns the player's touches into the drags and taps that the map listens to.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {
class Camera;
class Object;
} // namespace engine

namespace Tessel::Framework::MatchGame::Map {

class IMapInputModule {
public:
    using DragListener = std::function<void(engine::Vec2)>;
    using ClickListener = std::function<void(engine::Object&)>;

    virtual ~IMapInputModule() = default;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
    virtual void SetMapCamera(engine::Camera& camera) = 0;
    virtual void AddBeginDragListener(DragListener listener) = 0;
    // Gets the movement in world units.
    virtual void AddOnDragListener(DragListener listener) = 0;
    virtual void AddEndDragListener(DragListener listener) = 0;
    virtual void AddPointerClickListener(ClickListener listener) = 0;
};

} // namespace Tessel::Framework::MatchGame::Map
