#pragma once

#include "engine/scene/Component.h"

namespace engine {

// On a camera's object: lets the event system send pointer events to the colliders that the camera sees.
class ColliderRaycaster : public Component {
public:
    Handle<Object> HitTest(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
