/*
 * Adds a fixed step to the object's rotation on every frame, whatever the frame's length.
 */
#include "board/presentation/effects/Light.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(Light);

void Light::Describe(Fields& f) {
    f("speed", speed);
}

void Light::OnFrame(float) {
    // With a `speed` of 100 the step is 1 degree; `fmod` keeps the angle from growing without
    // limit.
    Owner().SetLocalRotation(std::fmod(Owner().LocalRotation() + speed * 0.01f, 360.0f));
}

} // namespace EliminateModule
