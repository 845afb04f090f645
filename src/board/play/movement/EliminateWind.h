#pragma once

#include "board/model/BoardMatrix.h"
#include "board/model/level/EliminatePageData.h"
#include "engine/scene/Component.h"

#include <array>

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace EliminateModule {

// Switches the fall direction of a page's cells back and forth between their own and the wind's, and shows the
// direction in force by a wave of arrows that runs along the flow.
class EliminateWind : public engine::Component {
public:
    void InitialWind(const EliminateWindData& windData, std::span<const EliminateGridData> gridDatas,
                     const GridMatrix& grids, ManagerHandle manager, ObjectHandle windRoot);
    // Runs the countdown for a frame; true when the directions were switched.
    bool WindChangeDirection();
    // Every frame, after that.
    void ShowWind();

private:
    // Of each pair, the first is for the cells' own field and the second for the wind's.
    struct Cell {
        GridHandle grid;
        std::array<EliminateGridDirection, 2> direction;
        std::array<float, 2> showDelay{};
        ObjectHandle arrow{};
        engine::Handle<engine::SpriteRenderer> arrowPicture{};
    };

    void CountWindShowDelays(std::span<const EliminateGridData> gridDatas, int field);
    engine::Routine ShowWindRoutine(int field);

    std::vector<Cell> cells;
    std::array<float, 2> maxWindDelay{};
    float timeInterval = 100;
    float currentTime = 100;
    int waveIndex = 0;
    bool isJustShow = false;
    float showTimeSinceLast = 0;
    bool changeShow = false;
    engine::RoutineHandle showRoutine;
};

} // namespace EliminateModule
