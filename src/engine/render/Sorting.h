#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <utility>

namespace engine {

NAMED_ENUM(SortingLayer, Background, Default, Effects, UI, EUI, Top);

// A component with a place in the painting order: a named sorting layer, and an order within it.
class Sorted : public Component {
public:
    void Describe(Fields& fields) override;

    // "Background", "Default", "Effects", "UI", "EUI" or "Top". Throws for any other name.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }
    // Smaller keys are painted first.
    std::pair<int, int> SortingKey() const { return {static_cast<int>(layer), order}; }

private:
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

// Sorts everything on and under its object as one; their own orders only count among themselves.
class SortingGroup : public Sorted {};

} // namespace engine
