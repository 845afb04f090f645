#pragma once

#include "board/model/level/EliminateLevelData.h"

#include <functional>
#include <string>

namespace EliminateModule::test {

// The rows of a board from the top; its bottom left cell is (0, 0). Cells are parted by spaces:
//
//     1 to 6     a plain piece          ?   a random piece        .   an empty cell        #   no cell
//     H1 V1 B1 M1   a line across, a line down, a bomb and a missile of colour 1           X   a colour ball
//     ObstacleTwo   any kind by its name                          3+CoverIce1   several items in one cell
using Drawing = std::vector<std::string>;

struct LevelOptions {
    int moves = 20;
    // By default one that no test reaches by chance.
    std::vector<EliminateTargetData> targets{{EliminateItemType::Match6, 999}};
    // What random pieces and spawners draw from: the first so many colours.
    int colours = 5;
    // Whether the top cell of each column has a spawner.
    bool spawners = true;
};

// Pieces fall down. The record may be changed further before it is played.
EliminateLevelData DrawLevel(const Drawing& drawing, const LevelOptions& options = {});
// 9 by 9 random pieces.
Drawing RandomBoard();

EliminateGridData& CellData(EliminateLevelData& level, GridPlace place);
// Of the cell's own direction.
EliminateSpawnData& SpawnerData(EliminateLevelData& level, GridPlace place);

// The drawing's word for a kind.
std::string WordOf(EliminateItemType kind);

// The level table of a campaign of one level: the stars' scores, and which levels are hard. By default any win rates
// two stars.
struct CampaignTable {
    int oneStar = 1, twoStars = 2, threeStars = 9999999;
    std::function<bool(int)> isHard = [](int) { return false; };
};

// Serves the record as that level's file until the application ends.
void InstallLevel(int number, const EliminateLevelData& level);
// The same for every level up to `lastLevel`, with a level table to match.
void InstallCampaign(const EliminateLevelData& level, int lastLevel, const CampaignTable& table = {});

} // namespace EliminateModule::test
