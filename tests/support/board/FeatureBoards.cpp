/*
 * Builds a set of named levels, each around one group of board features. A board starts as nine
 * rows of random pieces, has some rows replaced by drawn ones, and is then given what a drawing
 * cannot express by editing its cells, spawners or page. The Add functions change the level in
 * place and need the cells they name to exist already. FeatureBoards builds all levels anew on
 * each call.
 */
#include "support/board/FeatureBoards.h"

#include "board/model/level/EliminateConst.h"
#include "support/board/DrawnLevel.h"

namespace EliminateModule::test {

using enum EliminateItemType;
using Direction = EliminateGridDirection;

// The record sits on the entrance cell alone and names the exit by its place.
void AddPortal(EliminateLevelData& level, GridPlace entrance, GridPlace exit) {
    *CellData(level, entrance).portal = {Direction::Down, Direction::Down, exit.h, exit.w, true};
}

// This overwrites the cell's downward exit, so a second call for the same cell replaces the kind
// instead of adding one.
void AddExit(EliminateLevelData& level, GridPlace place, EliminateItemType kind) {
    *CellData(level, place).exits[Index(Direction::Down)] = {Direction::Down, {kind}};
}

void AddWall(EliminateLevelData& level, GridPlace place, Direction side) {
    // The wall is stored on one cell but names both that it parts: (2, 4) with Up stands between
    // (2, 4) and (3, 4).
    const GridPlace next = place + StepOf(side);
    CellData(level, place).clapBoards[Index(side)] = {side, place.h, place.w, next.h, next.w};
}

void AddWind(EliminateLevelData& level, Direction direction, float interval) {
    // The same direction is written for each cell of a full-sized board, holes included.
    const EliminateWaveWidth row{std::vector(EliminateConst::MAX_GRID_WIDTH, direction)};
    level.pages[0].wind = {true, false, interval, std::vector(EliminateConst::MAX_GRID_HEIGHT, row)};
}

void AddSpawn(EliminateLevelData& level, GridPlace place, EliminateItemType kind, int rate, int cap, int floor) {
    EliminateSpawnData& spawner = SpawnerData(level, place);
    spawner.direction = Direction::Down;
    // These lists are parallel, one entry per kind at the same index, so they have to grow
    // together. The colours drawn by DrawLevel have a rate of 100 each, against which the new rate
    // is to be chosen.
    spawner.itemTypes.push_back(kind);
    spawner.rates.push_back(rate);
    spawner.sameTimeThresholds.push_back(cap);
    spawner.mustExistThresholds.push_back(floor);
    spawner.lessThanTargetCounts.push_back(false);
}

namespace {

// A random board whose rows from `firstRow` upwards are the given ones, which are listed from the top.
EliminateLevelData BoardWith(int firstRow, const Drawing& rows, std::vector<EliminateTargetData> targets) {
    Drawing drawing = RandomBoard();
    // Counts back from the bottom row: one row with firstRow 4 lands at index 4 of nine, which is
    // h = 4. The rows and firstRow together must not exceed the board's height.
    std::ranges::copy(rows, drawing.end() - firstRow - std::ssize(rows));
    return DrawLevel(drawing, {.moves = 14, .targets = std::move(targets)});
}

EliminateLevelData Covers() {
    auto level = BoardWith(0,
                           {"?+CoverIce1 ?+CoverIce2 ? ?+Locker ? ?+Locker1 ? ?+Oil1 ?+Oil2",
                            "UnderIce+? UnderIce1+? ? ObstacleTwo # ObstacleOne ? MoveStone2 ?",
                            "Grass+? ? ?+Virus ? ? ? UnderVirus+? ? Grass+?"},
                           {{UnderIce, 2}, {Match1, 40}});
    AddSpawn(level, {8, 4}, CoverIce1, 1, 3);
    return level;
}

EliminateLevelData WallsAndPortals() {
    auto level = BoardWith(4, {"# # # ? ? ? # # #"}, {{Match2, 50}});
    // Row 4 has no cells in its outer six columns. The portals bridge that gap crosswise: columns
    // 0 to 2 lead to 6 to 8, and 6 to 8 to 0 to 2.
    for (const int w : {0, 1, 2}) {
        AddPortal(level, {5, w}, {3, w + 6});
        AddPortal(level, {5, w + 6}, {3, w});
    }
    AddWall(level, {2, 4}, Direction::Up);
    AddWall(level, {6, 3}, Direction::Right);
    AddWall(level, {1, 1}, Direction::Left);
    return level;
}

EliminateLevelData Exits() {
    auto level = BoardWith(1, {"? DoughNut ? ? ? ? ? DoughNut ?", "? ? ? ? DoughNut ? ? ? ?"}, {{DoughNut, 4}});
    for (int w = 0; w < EliminateConst::MAX_GRID_WIDTH; ++w)
        AddExit(level, {0, w}, DoughNut);
    // Three doughnuts are drawn and four are wanted. With a rate of 0, it is the floor of 2 that
    // has to bring the fourth.
    AddSpawn(level, {8, 4}, DoughNut, 0, 3, 2);
    return level;
}

EliminateLevelData Roads() {
    auto level = BoardWith(0, {}, {{Match3, 45}});
    // Each road pairs two lists of equal length: nine places in a straight line, then four that
    // form a two by two ring.
    level.pages[0].roads = {{{std::vector(9, 2), {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {{5, 5, 6, 6}, {3, 4, 4, 3}}}};
    return level;
}

EliminateLevelData Wind() {
    auto level = BoardWith(4, {"? ? ObstacleOne ? # ? ObstacleTwo ? ?"}, {{Match4, 45}});
    AddWind(level, Direction::Left, 4);
    for (int h = 0; h < EliminateConst::MAX_GRID_HEIGHT; ++h) {
        auto& spawner = *CellData(level, {h, 8}).spawners[Index(Direction::Left)];
        // Pieces blown to the left leave room at the right edge, so column 8 gets spawners for
        // that direction too. The copy brings the colours and rates along, but also the direction
        // of the spawner it came from, which therefore has to be set afterwards.
        spawner = SpawnerData(level, {8, 0});
        spawner.direction = Direction::Left;
    }
    return level;
}

EliminateLevelData Trains() {
    auto level = BoardWith(0, {"Train ? ? ? ? ? ? ? ?"}, {{Train, 1}, {Match1, 30}});
    EliminateItemData& train = CellData(level, {0, 0}).items.front();
    // Read pairwise, the path is (1, 2), (0, 2), (0, 1): its last place is the one next to the
    // train at (0, 0).
    train.pathH = {1, 0, 0};
    train.pathW = {2, 2, 1};
    return level;
}

EliminateLevelData Threats() {
    return BoardWith(0, {"? ? CountdownBomb1_12 ? ? ? CountdownBomb2_10 ? ?", "? Ghost ? ? ? ? ? Ghost ?"},
                     {{Match5, 40}});
}

EliminateLevelData HiddenItemsAndMagic() {
    auto level = BoardWith(4, {"? H1 ? B2 X ? M3 ? V4"}, {{Match1, 60}, {Match2, 60}});
    // The list is optional and has to be created before anything can be added to it.
    level.pages[0].hideDatas.emplace();
    for (int w = 0; w < EliminateConst::MAX_GRID_WIDTH; ++w)
        level.pages[0].hideDatas->push_back({3, w, {ObstacleOne, Bomb1, Random}});
    level.magicChargeData = EliminateMagicChargeData{30, {Bomb, Horizon, Exchange}};
    return level;
}

} // namespace

std::vector<FeatureBoard> FeatureBoards() {
    return {{"Covers", Covers()},   {"WallsAndPortals", WallsAndPortals()},
            {"Exits", Exits()},     {"Roads", Roads()},
            {"Wind", Wind()},       {"Trains", Trains()},
            {"Threats", Threats()}, {"HiddenItemsAndMagic", HiddenItemsAndMagic()}};
}

} // namespace EliminateModule::test
