/*
 * Asks the rules single questions about small staged boards: where a missile should fly, where new
 * special pieces fit, what leftover specials are worth and what a ghost can reach. Stage puts the
 * drawing on the board, Rules() answers, and the answer is compared with a cell or a number.
 * Nothing is played, so a board changes only where a test locks, turns or alters something itself.
 * Optional answers are empty when there is no result.
 */
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using testing::UnorderedElementsAre;

using BoardQueriesTest = StagedBoardTest;

TEST_F(BoardQueriesTest, MissilesGoForTheMostUsefulCellsInTurn) {
    auto level = Still({"1+Grass 2 Generator3 3+Virus HardStone1 4 ObstacleTwo Collector"}, {{ObstacleOne, 5}});
    // The collector asks for Match4, which raises the plain 4 in column 5 above the other pieces.
    CellData(level, {0, 7}).items[0].collectData = {Match4, 3};
    Stage(level);
    for (const int column : {6, 5, 2, 3}) {
        ASSERT_EQ(Rules().FindMostDestroyGrid()->wIndex, column);
        // A locked cell drops out of the search, so the same question then gives the next best
        // cell.
        Cell({0, column})->MissleLock(true);
    }
    // Locked together without asking, so nothing is claimed about the order of these two.
    for (const int column : {4, 7})
        Cell({0, column})->MissleLock(true);
    for (const int column : {1, 0}) {
        ASSERT_EQ(Rules().FindMostDestroyGrid()->wIndex, column);
        Cell({0, column})->MissleLock(true);
    }
    EXPECT_FALSE(Rules().FindMostDestroyGrid());
}

TEST_F(BoardQueriesTest, AMissileClearsTheWayOfATargetThatMustFall) {
    // The doughnut at (3, 0) has to fall down column 0. The locked piece at (1, 0) is what bars
    // its way, so that cell is chosen and not the target itself.
    Stage({"DoughNut 1", "2 HardStone1", "3+Locker 4", "5 1"}, {{DoughNut, 1}});
    EXPECT_EQ(Rules().FindMostDestroyGrid(), Cell({1, 0}));
    // Here a hole lies right under the target, and the answer is the cell diagonally below it.
    Stage({"1 DoughNut 2", "3 # DoughNut1"}, {{DoughNut, 1}});
    EXPECT_EQ(Rules().FindMostDestroyGrid(), Cell({0, 0}));

    // Fall directions that lead round in a circle. No level may have them, so they are turned on the board.
    Stage({"DoughNut 1", "2 3"}, {{DoughNut, 1}});
    Cell({0, 0})->ChangeDirection(Side::Right);
    Cell({0, 1})->ChangeDirection(Side::Up);
    Cell({1, 1})->ChangeDirection(Side::Left);
    // The four cells now lead from one to the next without end, so getting an answer at all shows
    // that the search stops.
    EXPECT_TRUE(Rules().FindMostDestroyGrid());
}

TEST_F(BoardQueriesTest, NewSpecialPiecesGetAllTheirCellsOrNone) {
    Stage({"1 . 2+Locker X ObstacleOne"});
    // Only the plain piece and the empty cell can take a special piece. Two are granted, three
    // give no result, and asking for none gives an empty list, which is not the same as no result.
    EXPECT_THAT(PlacesOf(*Rules().GetCanGenerateGrids(2)), UnorderedElementsAre(GridPlace{0, 0}, GridPlace{0, 1}));
    EXPECT_FALSE(Rules().GetCanGenerateGrids(3));
    EXPECT_TRUE(Rules().GetCanGenerateGrids(0)->empty());
}

TEST_F(BoardQueriesTest, SpecialPiecesLeftOverAreWorthABonus) {
    Stage({"Missle H3 Bomb X B1 2 V4"});
    Item({0, 4})->SetVariantTypeItemType(ReinforcedBomb);
    Item({0, 6})->Dying();
    EXPECT_EQ(Rules().CountGridsPropBonus(), 6);
}

TEST_F(BoardQueriesTest, AGhostLooksTwoCellsUp) {
    Stage({"# 1", "2 3+Locker", "Ghost #", "Ghost Ghost"});
    // The look upwards passes over the other ghost at (1, 0). In column 1 it meets a hole and then
    // a locked piece, so there is nothing to switch with.
    EXPECT_EQ(Rules().FindTopSwitchGrid(Cell({0, 0}), 2), Cell({2, 0}));
    EXPECT_FALSE(Rules().FindTopSwitchGrid(Cell({0, 1}), 2));
    EXPECT_TRUE(Rules().IsTheTopGrid(Cell({2, 0})));
    // A hole directly above does not make a cell the top one, because column 1 goes on above it.
    EXPECT_FALSE(Rules().IsTheTopGrid(Cell({0, 1})));
}

TEST_F(BoardQueriesTest, MissilesKnowTheStrongerKindsOfATargetsFamily) {
    const std::pair<std::string, Kind> cases[] = {{"HardStone3", HardStone1},
                                                  {"MoveStone2", MoveStone1},
                                                  {"MoveStaticStone5", MoveStaticStone1},
                                                  {"ObstacleTwo4", ObstacleOne4},
                                                  {"1+Oil2", Oil1}};
    for (const auto& [cell, target] : cases) {
        // The generator is the rival: the first test shows that it outranks an ordinary obstacle,
        // so the second cell wins only if its kind is taken for the target.
        Stage({"Generator3 " + cell}, {{target, 1}});
        EXPECT_EQ(Rules().FindMostDestroyGrid(), Cell({0, 1})) << cell;
    }
}

} // namespace
} // namespace EliminateModule::test
