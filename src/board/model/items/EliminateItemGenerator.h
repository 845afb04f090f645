#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateItemType.h"
#include "engine/scene/Component.h"

#include <functional>

namespace EliminateModule {

// Flies special pieces onto the board from outside it: chosen boosters, streak rewards and the magic meter's tools.
// Pieces that are under way together land in different cells.
class EliminateItemGenerator : public engine::Component {
public:
    // Gets the cell that the piece landed in, or none when the board had no room for it.
    using Completion = std::function<void(GridHandle)>;

    void Initialized(ManagerHandle value);
    // A special piece takes the colour of the piece that it replaces. The named effect trails behind it.
    void GenerateItem(EliminateItemType kind, engine::Vec2 spawnPoint, std::string_view effectName,
                      Completion onComplete, float delay);
    GridHandle FindGenerateGrid() const;
    GridList GetCullGeneratingGrids(GridList grids) const;

private:
    struct Flight {
        GridHandle grid;
        EliminateItemType changePropType;
        Completion onComplete;
        ObjectHandle picture{};
        ObjectHandle effect{};
    };

    void Land(const Flight& flight);

    ManagerHandle manager;
    GridList generatingGrids;
};

} // namespace EliminateModule
