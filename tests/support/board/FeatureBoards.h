#pragma once

#include "board/model/level/EliminateLevelData.h"

#include <string>

namespace EliminateModule::test {

struct FeatureBoard {
    std::string name;
    EliminateLevelData level;
};

// Full-sized boards that between them have every feature of the play driver.
std::vector<FeatureBoard> FeatureBoards();

// Additions to a drawn level. Pieces fall down.
void AddPortal(EliminateLevelData& level, GridPlace entrance, GridPlace exit);
void AddExit(EliminateLevelData& level, GridPlace place, EliminateItemType kind);
void AddWall(EliminateLevelData& level, GridPlace place, EliminateGridDirection side);
void AddWind(EliminateLevelData& level, EliminateGridDirection direction, float interval);
// To the spawner of that cell, with a cap and a floor on how many the board holds.
void AddSpawn(EliminateLevelData& level, GridPlace place, EliminateItemType kind, int rate, int cap = -1,
              int floor = -1);

} // namespace EliminateModule::test
