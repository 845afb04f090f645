#pragma once

#include "board/model/level/EliminateItemType.h"

#include <array>

// The small enumerations of the board, and places on it. All values are stored or exchanged by number.
namespace EliminateModule {

// The slots of one cell. `Middle` holds the matchable piece; anything above it is a cover.
NAMED_ENUM(EliminateLayer, Bottom, Down3, Down2, Down1, Middle, Up1, Up2, Up3, Top);

NAMED_ENUM(EliminateGridDirection, Up, Down, Left, Right, None);

// The boosters that are used during a level.
NAMED_ENUM(PropType, Hammer, Hand, Cross, None);

NAMED_ENUM(GameState, PLAYING, WIN, LOSE);

inline constexpr std::array GRID_DIRECTIONS{EliminateGridDirection::Up, EliminateGridDirection::Down,
                                            EliminateGridDirection::Left, EliminateGridDirection::Right};

// A place on the board or the offset between two: row `h` counts from the bottom, column `w` from the left.
struct GridPlace {
    int h = 0;
    int w = 0;

    constexpr bool operator==(const GridPlace&) const = default;
    constexpr GridPlace operator+(GridPlace other) const { return {h + other.h, w + other.w}; }
    constexpr GridPlace operator-(GridPlace other) const { return {h - other.h, w - other.w}; }
    constexpr GridPlace operator*(int factor) const { return {h * factor, w * factor}; }
};

constexpr int Index(EliminateGridDirection direction) {
    return static_cast<int>(direction);
}
constexpr int Index(EliminateLayer layer) {
    return static_cast<int>(layer);
}

// One cell along a direction; no step at all for `None`.
constexpr GridPlace StepOf(EliminateGridDirection direction) {
    constexpr GridPlace steps[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}};
    return steps[Index(direction)];
}

constexpr EliminateGridDirection Opposite(EliminateGridDirection direction) {
    using enum EliminateGridDirection;
    constexpr EliminateGridDirection opposites[] = {Down, Up, Right, Left, None};
    return opposites[Index(direction)];
}

// The direction of a single straight step; `None` for any other offset.
constexpr EliminateGridDirection DirectionOf(GridPlace step) {
    for (const auto direction : GRID_DIRECTIONS)
        if (StepOf(direction) == step)
            return direction;
    return EliminateGridDirection::None;
}

} // namespace EliminateModule
