// The shipped items play as docs/items.md says.

#include "support/board/BoardTest.h"
#include "support/board/Bot.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using Direction = EliminateGridDirection;

class ItemFamiliesTest : public BoardTest {
protected:
    // High enough that one collected item cannot meet the target and end the level while blows are
    // still being counted.
    static constexpr int Wanted = 50;

    // Swapping (1, 2) with (0, 2) matches strawberries under the two cells on the left.
    static EliminateLevelData LevelWith(const std::string& cell, Kind target) {
        // The first string is the top row, so the cell under test lands at row 1, column 0,
        // directly above the bottom row "1 1 2". The swap brings a 1 down into that row and makes
        // it "1 1 1".
        return DrawLevel({"2 3 4 # 3 4 3", cell + " 4 1 # 4 3 4", "1 1 2 # 3 4 3"}, {.targets = {{target, Wanted}}});
    }

    // An item of several cells is a controller of the page, with its parts as listeners at their
    // own places. The kind and the shape are separate because a Letter, for instance, comes in
    // several shapes.
    static void AddWhole(EliminateLevelData& level, Kind kind, Kind shape, GridPlace at,
                         std::vector<std::pair<Kind, GridPlace>> parts, EliminateCollectData collects = {}) {
        auto& whole = level.pages[0].itemControllers.emplace_back(EliminateItemData{
            .itemType = kind, .gridH = at.h, .gridW = at.w, .controllerType = shape, .collectData = collects});
        for (const auto& [part, place] : parts)
            whole.itemListeners.push_back({.itemType = part, .gridH = place.h, .gridW = place.w});
    }

    // Rows count upwards, so the lower half lies at -1: a top left of (1, 0) gives (1, 0), (1, 1),
    // (0, 0) and (0, 1). A top left in row 0 would reach below the board.
    static std::vector<std::pair<Kind, GridPlace>> Square(Kind part, GridPlace topLeft) {
        return {{part, topLeft},
                {part, topLeft + GridPlace{0, 1}},
                {part, topLeft + GridPlace{-1, 0}},
                {part, topLeft + GridPlace{-1, 1}}};
    }

    // The hammer blows on a cell that it takes until the target counts, and that only once.
    int BlowsToCollect(Kind target, GridPlace place) {
        Hud().ChangePropCount(PropType::Hammer, 10);
        int blows = 0;
        // The target count is read before each blow, so an item with three lives leaves it at 50
        // twice and ends the loop at 3. The limit of ten stops the loop for an item that never
        // counts.
        for (; Hud().TargetCount(target) == Wanted && blows < 10; ++blows)
            UseBooster(PropType::Hammer, place);
        // Fails both when ten blows counted nothing and when the last blow counted more than once.
        EXPECT_EQ(Hud().TargetCount(target), Wanted - 1);
        return blows;
    }

    void ShowAndPlay(const std::string& name, const EliminateLevelData& level) {
        Start(level);
        Screenshot(name, 1080);
        // The level may be won or lost; what must not happen is that the bot gets stuck.
        EXPECT_NE(Bot(1).Play(), Outcome::Stuck);
    }
};

TEST_F(ItemFamiliesTest, AnObstacleCountsOnceWithItsLastLife) {
    // The kind drawn and the kind counted often differ: ObstacleThree counts as ObstacleOne after
    // three blows, and CountdownBomb6_10 counts as Match6 after one.
    const struct {
        const char* cell;
        Kind target;
        int lives;
    } cases[] = {
        {"ObstacleThree", ObstacleOne, 3}, {"ObstacleTwo4", ObstacleOne4, 2},
        {"MoveStone5", MoveStone1, 5},     {"MoveStaticStone2", MoveStaticStone1, 2},
        {"HardStone3", HardStone1, 3},     {"Obstacle2One", Obstacle2One, 1},
        {"5+Locker", Locker1, 2},          {"5+Oil2", Oil1, 2},
        {"5+CoverIce2", CoverIce1, 2},     {"Virus1", Virus, 2},
        {"Generator3", Generator3, 3},     {"FireFly", FireFly, 1},
        {"UnderIce1+5", UnderIce, 1},      {"CountdownBomb6_10", Match6, 1},
    };
    for (const auto& [cell, target, lives] : cases) {
        SCOPED_TRACE(cell);
        Start(LevelWith(cell, target));
        EXPECT_EQ(BlowsToCollect(target, {1, 0}), lives);
    }
}

TEST_F(ItemFamiliesTest, AMatchBesideHitsOnlyWhatYieldsToIt) {
    const std::pair<Kind, bool> cases[] = {
        {ObstacleFive, true}, {ObstacleFive1, true}, {ObstacleFive2, false}, {HardStone3, false},
        {Locker, false},      {Oil2, true},          {Virus1, true},         {UnderIce, false},
    };
    for (const auto& [kind, isHit] : cases) {
        SCOPED_TRACE(engine::EnumName(kind));
        Start(LevelWith(WordOf(kind), Match6));
        // The list of a cell's items can hold empty handles, so the first real one is taken.
        const ItemHandle item =
            *std::ranges::find_if(Cell({1, 0})->GetAllItems(), [](auto item) { return bool(item); });
        const int life = item->LifeIndex();
        DragCell({1, 2}, {0, 2});
        StepSeconds(0.4f);
        // The flag is used as a number: a kind that yields to the match loses one life, the others
        // lose none.
        EXPECT_EQ(item->LifeIndex(), life - isHit);
    }
}

TEST_F(ItemFamiliesTest, AnItemOfSeveralCellsCountsOnceAsAWhole) {
    for (const auto& [whole, part, lives] :
         {std::tuple{BigCake, BigCakeListener1, 6}, {FruitBowl, FruitBowlListener, 5}}) {
        auto level = LevelWith("5", whole);
        AddWhole(level, whole, whole, {1, 0}, Square(part, {1, 0}));
        Start(level);
        // The blows fall on the lower right part only, yet they wear down the whole.
        EXPECT_EQ(BlowsToCollect(whole, {0, 1}), lives);
    }
    for (const auto& [whole, shape, part] :
         {std::tuple{Letter, Letter2x1, UnderIce1}, {Linker, Linker, LinkListener}}) {
        auto level = DrawLevel({"5 # 5 # 3 4 3", "# # # # 4 3 4"}, {.targets = {{whole, Wanted}}});
        AddWhole(level, whole, shape, {1, 0}, {{part, {1, 0}}, {part, {1, 2}}});
        Start(level);
        // Both parts must be hit before the whole counts. If this first blow counted already,
        // BlowsToCollect would find the target below 50, strike no blow and return 0 instead of 1.
        UseBooster(PropType::Hammer, {1, 0});
        EXPECT_EQ(BlowsToCollect(whole, {1, 2}), 1);
    }
}

TEST_F(ItemFamiliesTest, ABoardOfAllPiecesAndObstaclesPlaysToItsEnd) {
    // Nine rows of nine words, where '+' stacks several items in one cell.
    ShowAndPlay(
        "items-obstacles",
        DrawLevel(
            {"# H1 V2 B3 M4 X Horizon Bomb #",
             "MatchStep5_5 RandomEgg6 LuckyBox1 CountdownBomb2_30 DoughNut DoughNut1 Missle M5 B6", "? ? ? ? ? ? ? ? ?",
             "?+CoverIce1 ?+CoverIce2 ?+Locker1 ?+Locker ? ?+Oil1 ?+Oil2 ? ?",
             "UnderIce1+? UnderIce+? ? ? # ? Grass+? Grass+? Grass+?", "UnderVirus+? UnderVirus+? ? ? ? ? ? Grass+? ?",
             "UnderVirus+? MoveStone1 MoveStone4 MoveStaticStone3 Scallop Generator3 FireFly Shooter DyeOnlyBag",
             "Virus Virus1 ObstacleOne ObstacleThree ObstacleFive ObstacleTwo1 ObstacleFour5 Obstacle2One DevilAngel",
             "Virus VirusSpawner HardStone1 HardStone3 # # Ghost ? ?"},
            {.targets = {{ObstacleOne, 3}, {Grass, 30}, {Match1, 99}}}));
}

TEST_F(ItemFamiliesTest, ABoardOfAllFurnitureAndLargeItemsPlaysToItsEnd) {
    auto level = DrawLevel(RandomBoard(), {.targets = {{Letter, 2}, {BigCake, 1}, {Train, 1}}});
    // The squares at columns 0, 2 and 4 are two cells wide each, so they fill columns 0 to 5 of
    // the two lowest rows without sharing a cell.
    AddWhole(level, BigCake, BigCake, {1, 0}, Square(BigCakeListener1, {1, 0}));
    AddWhole(level, FruitBowl, FruitBowl, {1, 2}, Square(FruitBowlListener, {1, 2}));
    AddWhole(level, Collector, Collector, {1, 4}, Square(PlaceHolder, {1, 4}), {Match2, 12});
    AddWhole(level, Letter, Letter2x4, {8, 0}, Square(UnderIce1, {8, 0}));
    AddWhole(level, Letter, Letter2x1, {3, 0}, {{UnderIce, {3, 0}}, {UnderIce1, {3, 1}}});
    // Taken pairwise, the two lists trace a closed ring of eight neighbouring cells around a
    // single one.
    level.pages[0].roads = {{{{7, 7, 7, 6, 5, 5, 5, 6}, {3, 4, 5, 5, 5, 4, 3, 3}}}};
    // The path is listed from its far end: (2, 7), where the TrainTarget stands, then (3, 7) and
    // (3, 6), which is next to the train at (3, 5).
    CellData(level, {3, 5}).items = {
        {.itemType = Train, .gridH = 3, .gridW = 5, .pathH = {2, 3, 3}, .pathW = {7, 7, 6}}};
    CellData(level, {2, 7}).items = {{.itemType = TrainTarget}};
    // The cells between the train and its target are taken up by placeholders instead of pieces.
    for (const GridPlace place : {GridPlace{3, 6}, {3, 7}})
        CellData(level, place).items = {{.itemType = PlaceHolder}};
    CellData(level, {8, 7}).items = {{.itemType = Match3, .isFilthy = true}};
    // A clap board names its side and its own cell, then the neighbour on that side: left of (6,
    // 7) is (6, 6), and above it is (7, 7).
    CellData(level, {6, 7}).clapBoards[Index(Direction::Left)] = {Direction::Left, 6, 7, 6, 6};
    CellData(level, {6, 7}).clapBoards[Index(Direction::Up)] = {Direction::Up, 6, 7, 7, 7};
    *CellData(level, {5, 8}).portal = {Direction::Down, Direction::Down, 1, 8, true};
    *CellData(level, {0, 7}).exits[Index(Direction::Down)] = {Direction::Down, {DoughNut}};
    ShowAndPlay("items-furniture", level);
}

} // namespace
} // namespace EliminateModule::test
