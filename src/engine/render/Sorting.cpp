/*
 * Exposes a component's sorting layer and order as fields, and sets the layer by name, leaving it
 * unchanged when the name is unknown.
 */
#include "engine/render/Sorting.h"

#include "engine/core/Error.h"

namespace engine {

void Sorted::Describe(Fields& fields) {
    fields("sortingLayer", layer);
    fields("order", order);
}

void Sorted::SetSortingLayerName(std::string_view name) {
    const auto named = ParseEnum<SortingLayer>(name);
    if (!named)
        throw Error("there is no sorting layer \"{}\"", name);
    layer = *named;
}

ENGINE_COMPONENT(SortingGroup);

} // namespace engine
