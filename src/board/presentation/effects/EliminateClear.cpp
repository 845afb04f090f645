/*
 * Empties the trail each time the component is enabled or disabled; an object without a trail
 * renderer is left alone.
 */
#include "board/presentation/effects/EliminateClear.h"

#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateClear);

void EliminateClear::ClearTrail() const {
    if (const auto trail = Owner().Get<TrailRenderer>())
        trail->Clear();
}

} // namespace EliminateModule
