/*
 * Finds the collider under a screen point through the camera on the same object, and is registered
 * with the event system while enabled.
 */
#include "engine/ui/ColliderRaycaster.h"

#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventSystem.h"

namespace engine {

ENGINE_COMPONENT(ColliderRaycaster);

Handle<Object> ColliderRaycaster::HitTest(Vec2 screen) const {
    const Handle<Camera> camera = Owner().Get<Camera>();
    // AllAt gives the smallest collider first, so the first one accepted wins. The camera's own
    // object is accepted even when the camera does not see its layer.
    if (camera && camera->IsRunning())
        for (const Handle<BoxCollider>& collider : BoxCollider::AllAt(camera->ScreenToWorldPoint(screen)))
            if (camera->SeesLayer(collider->Owner().Layer()) || &collider->Owner() == &Owner())
                return collider->Owner();
    return nullptr;
}

void ColliderRaycaster::OnEnable() {
    Global<EventSystem>().raycasters.emplace_back(this);
}

void ColliderRaycaster::OnDisable() {
    std::erase(Global<EventSystem>().raycasters, this);
}

} // namespace engine
