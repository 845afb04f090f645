/*
 * Checks how a board page is built from level data and how pieces then travel over it through
 * walls, portals, roads and exits. A typical test draws a small level, edits its cell data, stages
 * it and compares places or a text picture with the expected ones. Edits go in before Stage, and a
 * later edit needs a second Stage. Drawings give the top row first, while GridPlace is {row,
 * column} with row 0 at the bottom. Cells stand 1.28 apart, so an edge is 0.64 from the centre.
 */
#include "board/model/cells/EliminateExit.h"
#include "board/model/cells/EliminateRoad.h"
#include "board/model/cells/EliminateRoadTransfer.h"
#include "board/model/items/EliminateItemGenerator.h"
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class PageTest : public StagedBoardTest {
protected:
    static bool IsNear(Vec2 a, Vec2 b) { return engine::Distance(a, b) < 0.001f; }

    static std::vector<GridPlace> NextPlaces(GridPlace place) {
        std::vector<GridPlace> places;
        for (const auto& next : Cell(place)->GetNextGrids())
            places.push_back(next.grid->Place());
        return places;
    }

    // Whether the road moved.
    static bool Turn(EliminateRoad& road) {
        // Stays empty until the road reports back, which tells a road that has not finished from
        // one that finished without moving.
        std::optional<bool> moved;
        road.StartTransfer([&](EliminateRoad&, bool didMove) { moved = didMove; });
        EXPECT_TRUE(StepUntil([&] { return moved.has_value(); }, 0.45f));
        return moved.value_or(false);
    }
};

TEST_F(PageTest, AFullRandomPageLoadsInStepsAndStartsWithoutAMatch) {
    InstallLevel(setup.Level, DrawLevel(RandomBoard()));
    int stepsOfPage = 0;
    Facade().ShowGame(setup, [&](const auto&) { stepsOfPage += !Page().GetMaskGO(); }, {});
    ASSERT_TRUE(StepUntil([] { return Driver().IsPlaying(); }));
    EXPECT_EQ(stepsOfPage, 53);
    // Column 4 of the nine sits at x 0, so column 0 is 4 * 1.28 = 5.12 to its left.
    EXPECT_TRUE(IsNear(Page().GetGridsRoot()->LocalPosition(), {-5.12f, -6.912f}));
    EXPECT_TRUE(IsNear(Find("grids").Find("grid_3_5")->LocalPosition(), {6.4f, 3.84f}));
    EXPECT_TRUE(IsNear(Page().GetGridPosition(-1, 9), Cell({0, 8})->Position() + Vec2(1.28f, -1.28f)));
    // A cell ends just short of its edge: 0.63 off the centre on both axes still finds {3, 5},
    // while exactly 0.64 finds no cell.
    EXPECT_EQ(Page().GridAt(Cell({3, 5})->Position() + Vec2(0.63f, -0.63f)), Cell({3, 5}));
    EXPECT_FALSE(Page().GridAt(Cell({3, 5})->Position() + Vec2(0.64f, 0)));

    for (int board = 0; board < 5; ++board) {
        Stage(DrawLevel(RandomBoard(), {.colours = 4}));
        EXPECT_EQ(Driver().GetAllBaseMatchItems().size(), 81u);
        EXPECT_THAT(Rules().MatchSynthetic(), IsEmpty());
    }
}

// The open cell {1, 2} can take colour 4 only. Colour 2 would make three with the pieces on its
// left, colour 1 would make three with H1 and 1 above, and colour 3 would close a square with {0,
// 2}, {0, 3} and {1, 3}. The bombs are ruled out by colour in the same way.
TEST_F(PageTest, TheFillAvoidsTheColoursOfPiecesThatTheLevelPlaced) {
    auto level = DrawLevel({"# # 1 #", "# # H1 3", "2 2 ? 3", "# # 3 3"}, {.colours = 4, .spawners = false});
    Stage(level);
    EXPECT_EQ(KindAt({1, 2}), Match4);
    CellData(level, {1, 2}).items[0].randomItemTypes = {Bomb1, Bomb2, Bomb3, Bomb4};
    Stage(level);
    EXPECT_EQ(KindAt({1, 2}), Bomb4);
}

// A diagonal step passes the corner where four cells meet. One wall ending there leaves the way
// open, two shut it. In the first case the only wall lies under {1, 1}, so both diagonals stay
// open; in the second a wall on the right joins it, and belowRight is shut too.
TEST_F(PageTest, WallsShutSidesAndTheCornersWhereTwoMeet) {
    using Walls = std::vector<std::pair<GridPlace, Side>>;
    constexpr GridPlace below{0, 1}, belowLeft{0, 0}, belowRight{0, 2};
    const std::pair<Walls, std::vector<GridPlace>> cases[] = {
        {{{{1, 1}, Side::Down}, {{0, 1}, Side::Up}}, {belowLeft, belowRight}},
        {{{{1, 1}, Side::Down}, {{1, 1}, Side::Right}}, {belowLeft}},
        {{{{0, 1}, Side::Up}, {{0, 0}, Side::Up}}, {belowRight}},
        {{{{1, 0}, Side::Right}, {{0, 0}, Side::Right}}, {below, belowRight}},
        {{{{1, 2}, Side::Down}, {{0, 1}, Side::Right}}, {below, belowLeft}},
    };
    for (const auto& [walls, open] : cases) {
        auto level = Still({". . .", ". . ."});
        for (const auto& [place, side] : walls)
            AddWall(level, place, side);
        Stage(level);
        EXPECT_EQ(NextPlaces({1, 1}), open);
        // One edge walled from both of its cells, as in the first case, gives a single ClapBoard.
        // Comparing addresses works because walls is a reference into cases, not a copy.
        EXPECT_EQ(Driver().GetItemCount(ClapBoard), &walls == &cases[0].first ? 1 : 2);
    }
}

// The doughnut goes through the portal at {0, 0} to {1, 2}, falls to {0, 2} and leaves, so one of
// the two wanted remains. Piece 1 drops into the freed cell, takes the same way and stays at {0,
// 2}, since that exit lists DoughNut only.
TEST_F(PageTest, PiecesPassThroughPortalsAndDoughnutsLeaveByExits) {
    auto level = Still({"1 # . # H2", "DoughNut # . # #"}, {{DoughNut, 2}});
    *CellData(level, {0, 0}).portal = {Side::Left, Side::Up, 1, 2, true};
    *CellData(level, {0, 2}).exits[Index(Side::Down)] = {Side::Down, {DoughNut}};
    Stage(level);
    EXPECT_TRUE(IsNear(Cell({0, 0})->ExistPortal()->freightPosition, Page().GetGridPosition(2, 2)));
    Resume();
    EXPECT_THAT(Picture(), ElementsAre(". # . # H2", ". # 1 # #"));
    EXPECT_EQ(Left(DoughNut), 1);
}

// An exit's arrow stands beyond its cell's edge. On a board as wide as the screen, one that points off an edge cell
// comes in along its direction, as far as it must to stay on the screen.
TEST_F(PageTest, ExitArrowsStandBeyondTheirCellsUnlessThatLeavesTheScreen) {
    auto level = Still({". . . . . . . . .", ". . . . . . . . ."});
    const std::pair<GridPlace, Side> exits[] = {
        {{0, 0}, Side::Left}, {{1, 8}, Side::Right}, {{1, 4}, Side::Left}, {{0, 8}, Side::Down}, {{1, 0}, Side::Up}};
    for (const auto& [place, side] : exits)
        *CellData(level, place).exits[Index(side)] = {side, {DoughNut}};
    Stage(level);
    const auto arrowOf = [](GridPlace place) {
        return Cell(place)->Owner().GetAllInChildren<EliminateExit>().at(0)->Marker().LocalPosition();
    };
    // An arrow normally stands 0.832 from the centre, which is 0.192 beyond the cell's edge.
    EXPECT_TRUE(IsNear(arrowOf({1, 4}), {-0.832f, 0}));
    EXPECT_TRUE(IsNear(arrowOf({0, 8}), {0, -0.832f}));
    EXPECT_TRUE(IsNear(arrowOf({1, 0}), {0, 0.832f}));
    for (const auto& [edge, outwards] : {std::pair{arrowOf({0, 0}), -1.0f}, std::pair{arrowOf({1, 8}), 1.0f}}) {
        EXPECT_EQ(edge.y, 0);
        EXPECT_GT(edge.x * outwards, 0);
        EXPECT_LT(edge.x * outwards, 0.64f);
    }
    EXPECT_TRUE(IsNear(arrowOf({0, 0}), -arrowOf({1, 8})));
}

// Contents move one place towards index 0, the head, and the head's own go to the last cell.
// Column 0 read from the bottom goes from 3, 2, 1 to 2, 1, 3, and the ice layers travel with their
// pieces.
TEST_F(PageTest, ARoadCarriesAllLayersTowardsItsHead) {
    auto level = Still({"1+CoverIce1 4 5+Locker", "2+UnderIce 5 6", "3 . 1"});
    level.pages[0].roads = {{{0, 1, 2}, {0, 0, 0}}, {{1, 1, 2, 2}, {1, 2, 2, 1}}};
    Stage(level);
    auto& open = *Page().GetRoads()[0];
    auto& loop = *Page().GetRoads()[1];
    const auto slotsOf = [](EliminateRoad& road) {
        std::vector<int> slots;
        for (int index = 0; const auto transfer = road.GetTransfer(index); ++index)
            slots.push_back(*transfer->PieceSlot());
        return slots;
    };
    EXPECT_THAT(slotsOf(open), ElementsAre(3, 3, 0));
    EXPECT_THAT(slotsOf(loop), ElementsAre(7, 4, 11, 2));
    const auto arrowsOf = [&](int index) { return open.GetTransfer(index)->Owner().Find("arrows"); };
    EXPECT_FALSE(arrowsOf(0)->IsActive()) << "the head's contents jump";
    EXPECT_TRUE(arrowsOf(2)->IsActive());
    EXPECT_TRUE(IsNear(arrowsOf(2)->Position(), (Cell({2, 0})->Position() + Cell({1, 0})->Position()) / 2.0f));
    EXPECT_FALSE(Cell({0, 0})->SpreadGrass());

    EXPECT_TRUE(Turn(open));
    // The loop, which holds a Locker at {2, 2}, reports false, and the picture shows its four
    // cells unchanged.
    EXPECT_FALSE(Turn(loop));
    EXPECT_THAT(Picture(), ElementsAre("3 4 5+Locker", "1+CoverIce1 5 6", "UnderIce+2 . 1"));
    EXPECT_TRUE(IsNear(Item({2, 0})->Position(), Cell({2, 0})->Position()));
    EXPECT_TRUE(Cell({2, 0})->CanSwitch());
}

TEST_F(PageTest, BoostersFlownInTogetherLandInDifferentCellsInTheirColours) {
    for (const bool hasPictures : {true, false}) {
        if (!hasPictures) {
            resources.missing = {"fly_bomb"};
            Launch(HeadlessOptions());
            SetUpBoard(resources);
            ExpectError("的flyItem, spawnItemType:Bomb");
        }
        Stage({"2 ObstacleOne 5"});
        auto& generator = *Driver().Owner().GetInChildren<EliminateItemGenerator>();
        int landed = 0, refused = 0;
        for (int request = 0; request < 3; ++request)
            generator.GenerateItem(Bomb, {0, -9}, "", [&](GridHandle grid) { ++(grid ? landed : refused); }, 0.2f);
        // With pictures both bombs are still in flight here, yet the third request has already
        // been refused. A target is therefore taken when the request is made and not on landing.
        EXPECT_EQ(std::pair(landed, refused), std::pair(hasPictures ? 0 : 2, 1));
        Resume();
        StepSeconds(2);
        EXPECT_EQ(landed, 2);
        EXPECT_EQ(Picture(), Drawing{"B2 ObstacleOne B5"});
        EXPECT_EQ(Leftovers(), "");
    }
}

TEST_F(PageTest, APageWithEveryFeatureIsBuiltAndDrawn) {
    auto level = DrawLevel({"# ? ? ? # ? DoughNut ? #", "? ?+Locker ?+Oil2 ? # ? ?+CoverIce2 ? ?", "? . . ? ? ? . . ?",
                            "? . . ObstacleFive # Virus . . ?", "? ? ? ? ? Virus1 Virus ? ?",
                            "?+Grass ?+Grass ? ? ? ? ? ? FireFly", "?+Grass ? ? ? ? ? ? ?+UnderVirus ?+UnderVirus",
                            "Train ? ? TrainTarget ? ? ? ? CountdownBomb2_15", "# H1 V2 B3 X M5 ? ? #"},
                           {.targets = {{Letter, 1}, {DoughNut, 1}, {BigCake, 1}}});
    AddController(level, BigCake, BigCakeListener1, {{6, 1}, {6, 2}, {5, 1}, {5, 2}});
    AddController(level, FruitBowl, FruitBowlListener, {{6, 6}, {6, 7}, {5, 6}, {5, 7}});
    AddController(level, Letter, UnderIce1, {{1, 5}, {1, 6}}).controllerType = Letter2x1;
    auto& train = CellData(level, {1, 0}).items[0];
    // The path runs from the TrainTarget back to the cell beside the train: {1, 3}, {1, 2}, {1,
    // 1}.
    train.pathH = {1, 1, 1};
    train.pathW = {3, 2, 1};
    level.pages[0].roads = {{{2, 2, 2, 3, 3, 3}, {2, 3, 4, 4, 3, 2}}};
    AddWall(level, {4, 1}, Side::Down);
    AddWall(level, {4, 1}, Side::Right);
    *CellData(level, {6, 4}).portal = {Side::Down, Side::Down, 4, 4, true};
    for (const int column : {6, 7})
        *CellData(level, {0, column}).exits[Index(Side::Down)] = {Side::Down, {DoughNut}};
    Start(level);
    StepSeconds(2);
    Screenshot("page_with_every_feature", 1080);
    EXPECT_EQ(FindFaultsOfBoard(), "");
    EXPECT_EQ(Leftovers(), "");
    EXPECT_EQ(Item({5, 2})->GetItemController()->GetItemType(), BigCake);
}

} // namespace
} // namespace EliminateModule::test
