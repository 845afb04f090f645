/*
 * Passes the event system's drags and clicks on to the map's listeners, as long as the module is
 * interactable. Setting the camera comes first, since it adds the raycaster and the collider
 * through which presses are caught, and clicks are looked up through that camera.
 */
#include "screens/map/input/EventSystemMapInputModule.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ColliderRaycaster.h"
#include "screens/map/ILevelButton.h"

namespace Tessel::Framework::MatchGame::Map {

using namespace engine;

ENGINE_COMPONENT(EventSystemMapInputModule);

void EventSystemMapInputModule::SetMapCamera(Camera& camera) {
    MapInputModuleBase::SetMapCamera(camera);
    // GetOrAdd keeps a second call with the same camera from adding another raycaster or collider.
    camera.Owner().GetOrAdd<ColliderRaycaster>();
    camera.Owner().GetOrAdd<BoxCollider>()->SetSize(ScreenSize / Sprite::PixelsPerUnit);
}

void EventSystemMapInputModule::OnBeginDrag(const PointerEvent& event) {
    if (interactable)
        onBeginDragEvent.Raise(event.pressPosition);
}

void EventSystemMapInputModule::OnDrag(const PointerEvent& event) {
    if (interactable)
        onOnDragEvent.Raise(event.delta / Sprite::PixelsPerUnit);
}

void EventSystemMapInputModule::OnEndDrag(const PointerEvent& event) {
    if (interactable)
        onEndDragEvent.Raise(event.delta / Sprite::PixelsPerUnit);
}

void EventSystemMapInputModule::OnPointerClick(const PointerEvent& event) {
    if (!interactable)
        return;
    // The camera's own collider fills the view and so lies under the click as well. All colliders
    // there are searched, and the first with a level button gets the one click.
    for (const auto& collider : BoxCollider::AllAt(mapCamera->ScreenToWorldPoint(event.position)))
        if (collider->Owner().Get<ILevelButton>())
            return onClickEvent.Raise(collider->Owner());
}

} // namespace Tessel::Framework::MatchGame::Map
