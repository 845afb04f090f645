/*
 * Readies the painter with a drawable's transform and material before its own `Draw` runs, and
 * copies that material only once one of its own is asked for.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace engine {

void Drawable::Describe(Fields& fields) {
    Sorted::Describe(fields);
    fields("material", material);
    fields("ownSorting", ownSorting);
}

void Drawable::Paint(Painter& painter) {
    painter.SetTransform(Owner().LocalToWorld());
    painter.SetMaterial(material);
    Draw(painter);
}

void Drawable::SetMaterial(Material value) {
    // Clearing the flag makes the next `OwnMaterial` clone this one, which others may share.
    material = std::move(value);
    ownsMaterial = false;
}

Material& Drawable::OwnMaterial() {
    // Only the first call since `SetMaterial` clones, so later calls keep what was changed.
    if (!std::exchange(ownsMaterial, true))
        material = material ? material.Clone() : Material(Shader::Default);
    return material;
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.SeesLayer(Owner().Layer());
}

} // namespace engine
