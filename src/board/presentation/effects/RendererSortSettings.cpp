/*
 * Writes the stored sorting order and layer to the object's drawable, if it has one. Since this
 * happens again on each enabling, values that other code sets on the drawable last only until
 * then.
 */
#include "board/presentation/effects/RendererSortSettings.h"

#include "engine/core/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(RendererSortSettings);

void RendererSortSettings::Describe(Fields& f) {
    f("m_SortingOrder", m_SortingOrder);
    f("m_SortingLayer", m_SortingLayer);
}

void RendererSortSettings::Apply() const {
    if (const auto renderer = Owner().Get<Drawable>()) {
        renderer->SetSortingOrder(m_SortingOrder);
        renderer->SetSortingLayerName(m_SortingLayer);
    }
}

} // namespace EliminateModule
