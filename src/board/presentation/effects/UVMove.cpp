/*
 * Shifts the texture offset of the object's drawable by a fixed amount per frame, separately for
 * each axis. The drawable is looked up on the first frame, and without one nothing moves.
 */
#include "board/presentation/effects/UVMove.h"

#include "engine/core/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(UVMove);

void UVMove::Describe(Fields& f) {
    f("Run", Run);
    f("horizontal", horizontal);
    f("horizontalSpeed", horizontalSpeed);
    f("vertical", vertical);
    f("verticalSpeed", verticalSpeed);
}

void UVMove::OnFirstFrame() {
    render = Owner().Get<Drawable>();
}

void UVMove::OnFrame(float) {
    if (!Run || !render)
        return;
    // Past either limit the offset goes back to 1, which keeps it bounded: 2.01 becomes 1 on the
    // next frame. On a repeating texture, whole steps look the same.
    const auto scrolled = [](float offset, float speed) { return offset > 2 || offset < 0 ? 1 : offset + speed; };
    Material& material = render->OwnMaterial();
    Vec2 offset = material.TextureOffset();
    if (horizontal)
        offset.x = scrolled(offset.x, horizontalSpeed);
    if (vertical)
        offset.y = scrolled(offset.y, verticalSpeed);
    material.SetTextureOffset(offset);
}

} // namespace EliminateModule
