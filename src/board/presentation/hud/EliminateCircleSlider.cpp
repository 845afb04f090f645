/*
 * Keeps a point object on the ring at the end of the shown value, by listening to the slider's
 * changes.
 */
#include "board/presentation/hud/EliminateCircleSlider.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateCircleSlider);

void EliminateCircleSlider::Describe(Fields& f) {
    // Adds the inherited slider fields, which would otherwise be left out.
    EliminateSlider::Describe(f);
    f("radius", radius);
    f("center", center);
}

void EliminateCircleSlider::OnAttach() {
    point = Object::Create("point", center ? center : Handle<Object>(Owner()));
    AddValueChangedListener(this, [this](float shown) { PlacePoint(shown); });
    // Places the point for the starting value, before any change.
    PlacePoint(Value());
}

void EliminateCircleSlider::PlacePoint(float shown) const {
    // A quarter, 0.25, turns the bottom position by -90 degrees, which puts the point at the left.
    point->SetLocalPosition(Rotated({0, -radius}, -360 * shown));
    point->SetLocalRotation(-360 * shown);
}

} // namespace EliminateModule
