#pragma once

#include "board/model/level/EliminateEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Object;
} // namespace engine

namespace EliminateModule {

// Lifts a booster button out of the HUD, above the tutorial's dark mask, and puts it back.
class UiPropButtonMover {
public:
    UiPropButtonMover(EliminateModule::PropType type, engine::Handle<engine::Object> button, engine::Vec2 screenPos);

    void PullUpUiPropButton(engine::Handle<engine::Object> uiParent, const engine::Camera& camera) const;
    void PushDownUiPropButton() const;

    EliminateModule::PropType PropType() const { return propType; }
    engine::Vec2 ScreenPosition() const { return screenPosition; }

private:
    engine::Handle<engine::Object> uiPropTransform;
    engine::Handle<engine::Object> uiPropParent;
    engine::Vec2 screenPosition;
    EliminateModule::PropType propType;
    int uiPropSiblingIndex;
    engine::Vec2 uiPropOriginPosition;
};

} // namespace EliminateModule
