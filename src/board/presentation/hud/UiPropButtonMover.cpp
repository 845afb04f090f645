/*
 * Remembers a button's place in the HUD on construction, so that it can be moved under another
 * parent and returned. Construct it while the button is still in its usual place, because
 * PushDownUiPropButton restores exactly what was read then.
 */
#include "board/presentation/hud/UiPropButtonMover.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

UiPropButtonMover::UiPropButtonMover(EliminateModule::PropType type, Handle<Object> button, Vec2 screenPos)
    : uiPropTransform(button), uiPropParent(button->Parent()), screenPosition(screenPos), propType(type),
      uiPropSiblingIndex(button->SiblingIndex()), uiPropOriginPosition(button->AnchoredPosition()) {}

void UiPropButtonMover::PullUpUiPropButton(Handle<Object> uiParent, const Camera& camera) const {
    uiPropTransform->SetParent(uiParent, Keep::Local);
    uiPropTransform->SetPosition(camera.ScreenToWorldPoint(screenPosition));
}

void UiPropButtonMover::PushDownUiPropButton() const {
    // The parent comes first: the anchored position and the sibling index are both relative to it.
    uiPropTransform->SetParent(uiPropParent, Keep::Local);
    uiPropTransform->SetAnchoredPosition(uiPropOriginPosition);
    uiPropTransform->SetSiblingIndex(uiPropSiblingIndex);
}

} // namespace EliminateModule
