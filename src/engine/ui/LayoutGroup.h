#pragma once

#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(LayoutDirection, Row, Column, Grid);

// Keeps its object out of the layout group on the parent.
class LayoutIgnore : public Component {};

// Lines up its object's active children by their sizes, late in every frame. Their scales don't count, so a child may
// pop in without pushing the others about.
class LayoutGroup : public Component {
public:
    // "direction", "columns" (of a grid), "spacing", "padding", "align" (fractions: [0, 1] is top left) and "fit".
    void Describe(Fields& fields) override;

    // For those who need the places before the frame ends.
    void Arrange();

protected:
    void OnEnable() override { Arrange(); }

private:
    void OnLateFrame(float) override { Arrange(); }
    std::vector<Object*> Members() const;

    LayoutDirection direction = LayoutDirection::Row;
    int columns = 1;
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};
    Vec2 align{0.5f, 0.5f};
    // A row takes the width of its content; a column or a grid takes the height.
    bool fit = false;
};

} // namespace engine
