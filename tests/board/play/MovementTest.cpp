/*
 * Checks how pieces get from cell to cell: falls, slides, portals, wind, exits, spawners, and the
 * free flights of objects outside the grid. Most tests draw a level, let it settle and compare the
 * final picture, which is a drawing with the top row first. Spawners are mostly switched off so
 * that gaps stay visible. A level whose cells pass pieces round a closed ring would never settle,
 * so a large part of the tests fixes which layouts the loader must refuse and which it must
 * accept.
 */
#include "board/play/movement/EliminateMove.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/board/BoardTest.h"
#include "support/board/FeatureBoards.h"

#include <algorithm>
#include <set>

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;

// Levels here include an H6 piece set apart from the moving ones, so that a board with few pieces
// still has a move and is not reshuffled or lost during a test.
class FallingTest : public BoardTest {
protected:
    // Stops in the first frames of the falls with which the level begins.
    void Begin(const EliminateLevelData& level) {
        ASSERT_EQ(Load(level), LoadingState::OK);
        SkipPrompt();
        StepFrames(2);
    }
};

TEST_F(FallingTest, PiecesSlideOnlyIntoCellsThatNothingFeedsStraight) {
    // The gap on the left lies under an obstacle, so no piece can drop into it and the 1 slides in
    // from the side. The gap on the right has the 3 straight above it; the 2 beside it must stay
    // where it is.
    Start({"1 ObstacleOne # 2 3 # #", "4 . # 5 . # H6"}, {.spawners = false});
    EXPECT_EQ(Picture(), (Drawing{". ObstacleOne # 2 . # #", "4 1 # 5 3 # H6"}));
    EXPECT_EQ(FindFaultsOfBoard(), "");
}

TEST_F(FallingTest, EitherDiagonalMayBeTaken) {
    std::set<Drawing> ends;
    // The 1 stands on an obstacle with an empty cell at either side below. Fixed seeds make the
    // outcome repeatable, and eight of them must turn up both choices.
    for (int seed = 0; seed < 8; ++seed) {
        Random::Seed(seed);
        Start({"# 1 # # #", ". ObstacleOne . # H6"}, {.spawners = false});
        ends.insert(Picture());
    }
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(FallingTest, PortalsCarryPiecesToTheirOtherEnd) {
    auto level = DrawLevel({"2 # . # #", "1 # . # H6"}, {.spawners = false});
    // Whatever would fall out of the bottom of the left column comes in at the top of the right
    // one. The 1 goes first and drops to (0, 2); the 2 then falls to (0, 0), passes through and
    // stops on top of it.
    AddPortal(level, {0, 0}, {1, 2});
    Start(level);
    EXPECT_EQ(Picture(), (Drawing{". # 2 # #", ". # 1 # H6"}));
    EXPECT_EQ(FindFaultsOfBoard(), "");
}

TEST_F(FallingTest, APieceAtAnExitShakesFliesAndCounts) {
    auto level = DrawLevel({"DoughNut # #", ". # H6"}, {.targets = {{DoughNut, 2}}, .spawners = false});
    AddExit(level, {0, 0}, DoughNut);
    Begin(level);
    // The driver's count drops as soon as the piece is taken, while the number on screen waits for
    // the flight to end. Between 1.45 and 1.65 seconds later it follows from 2 to 1, and until
    // then the board must not count as at rest.
    ASSERT_TRUE(StepUntil([] { return Driver().TargetCount(DoughNut) == 1; }));
    StepSeconds(1.45f);
    EXPECT_EQ(Hud().TargetCountDown(), 2);
    EXPECT_FALSE(Driver().IsAtRest());
    StepSeconds(0.2f);
    EXPECT_EQ(Hud().TargetCountDown(), 1);
    EXPECT_EQ(Driver().TargetCount(DoughNut), 1);
    EXPECT_EQ(KindAt({0, 0}), None);
}

TEST_F(FallingTest, WhatSurvivesAHitInMidFallStillLands) {
    for (const auto victim : {EliminateLayer::Up1, EliminateLayer::Middle}) {
        Begin(DrawLevel({"1+CoverIce1 # #", ". # #", ". # #", ". # #", ". # #", ". # H6"}, {.spawners = false}));
        // A falling piece already belongs to the cell it is falling into. Two frames after the
        // start, the piece and its cover are therefore both found at (4, 0), one below where they
        // were drawn.
        ASSERT_TRUE(Item({4, 0}) && Item({4, 0}, EliminateLayer::Up1));
        Item({4, 0}, victim)->ForceDestroy();
        Settle();
        EXPECT_EQ(FindFaultsOfBoard(), "");
        // Only the middle layer decides what is seen here: without its cover the 1 lands as usual,
        // and without the 1 the bottom cell shows no piece.
        EXPECT_EQ(Picture().back(), victim == EliminateLayer::Up1 ? "1 # H6" : ". # H6");
    }
}

TEST_F(FallingTest, ColumnsCloseUpAtAnyFrameTime) {
    for (const float dt : {0.01f, 0.025f, 0.05f}) {
        Load(DrawLevel({"1 # #", "2 # #", "3 # #", ". # H6"}, {.spawners = false}));
        // Steps the application directly, since the length of the frame is what varies. At 0.05
        // seconds a piece covers far more ground in a frame than at 0.01 and must still stop in
        // the right cell.
        for (float time = 0; time < 2; time += dt)
            Application::Current().Step(dt);
        EXPECT_EQ(Picture(), (Drawing{". # #", "1 # #", "2 # #", "3 # H6"})) << dt;
    }
}

TEST_F(FallingTest, WindSwitchesTheFlowBackAndForth) {
    auto level = DrawLevel({". . 1 # H6"}, {.spawners = false});
    AddWind(level, EliminateGridDirection::Left, 5);
    // Column 4 holds the H6 piece, and with no direction given there the wind does not turn its
    // cell.
    level.pages[0].wind.H0[0].W[4] = EliminateGridDirection::None;
    Start(level);
    EXPECT_TRUE(Find("e_wind").IsActive());
    // The flow turns at five seconds. At 4.7 the 1 has not moved, at 5.5 it has crossed two cells
    // to the left, and five seconds later the cells point down again.
    StepSeconds(4.7f);
    EXPECT_EQ(Picture(), Drawing{". . 1 # H6"});
    EXPECT_FALSE(Find("e_wind").IsActive());
    StepSeconds(0.8f);
    EXPECT_EQ(Picture(), Drawing{"1 . . # H6"});
    EXPECT_TRUE(Find("e_wind").IsActive());
    EXPECT_NEAR(Find("e_wind").Rotation(), 90, 0.01f);
    StepSeconds(5);
    EXPECT_EQ(Cell({0, 0})->GetCurrentDirection(), EliminateGridDirection::Down);
}

// Four cells that hand their pieces round: down the left, along the bottom, up the right and back along the top.
constexpr std::pair<GridPlace, EliminateGridDirection> RING[] = {{{1, 0}, EliminateGridDirection::Down},
                                                                 {{0, 0}, EliminateGridDirection::Right},
                                                                 {{0, 1}, EliminateGridDirection::Up},
                                                                 {{1, 1}, EliminateGridDirection::Left}};

// Three pieces and one gap on four cells: the gap is what lets the pieces start moving, and the
// ring is what keeps them from stopping.
EliminateLevelData RingLevel() {
    auto level = DrawLevel({"1 2 # #", ". 3 # H6"}, {.spawners = false});
    for (const auto& [place, direction] : RING)
        CellData(level, place).direction = direction;
    return level;
}

// Builds the complaint the loader is expected to make, so a change to its wording has to be made
// here too. The cells must be given in the order in which pieces pass through them, starting where
// the loader starts. `when` is either empty or begins with a space, as it is joined straight onto
// "ring".
std::string RingComplaint(const std::string& when, const std::vector<GridPlace>& cells) {
    std::string complaint = "Level 900 is broken: a page passes falling pieces round a ring" + when +
                            ", where a gap would go round for ever";
    for (const char* separator = ": "; const auto place : cells) {
        complaint += Format("{}(row {}, column {})", separator, place.h, place.w);
        separator = ", ";
    }
    return complaint;
}

// This is why such levels are refused: the wind, for one, turns cells while a level is played.
TEST_F(FallingTest, AGapInARingOfFallsGoesRoundForEver) {
    // The level is loaded with plain downward falls and its cells are turned afterwards, because
    // the loader would refuse the finished ring.
    Start(DrawLevel({"1 2 # #", ". 3 # H6"}, {.spawners = false}));
    for (const auto& [place, direction] : RING)
        Cell(place)->ChangeDirection(direction);
    Driver().CheckFall();
    std::set<Drawing> pictures;
    EXPECT_FALSE(StepUntil(
        [&] {
            // The condition doubles as a recorder, as it runs for each step. If the pieces keep
            // their order, three pieces and a gap can stand in 4 * 3 = 12 ways round the ring;
            // eight different pictures show real circling and not a piece going back and forth.
            pictures.insert(Picture());
            return Driver().IsAtRest();
        },
        30));
    EXPECT_GE(pictures.size(), 8u);
}

TEST_F(FallingTest, LevelsWhoseFallsGoRoundARingAreRefusedAndOthersSettle) {
    using enum EliminateGridDirection;
    // Each column's foot leads to the head of the other, so the two straight falls close into one
    // ring of four cells.
    auto portals = DrawLevel({"1 # 2 # #", ". # . # H6"}, {.spawners = false});
    AddPortal(portals, {0, 0}, {1, 2});
    AddPortal(portals, {0, 2}, {1, 0});

    // The piece slides up into the corner and back down, for ever.
    auto slant = DrawLevel({"# . # #", "1 3 # H6"}, {.spawners = false});
    CellData(slant, {0, 0}).direction = Right;
    // Here the spawner keeps feeding the corner straight, and nothing slides into it.
    auto fedSlant = DrawLevel({"# . # #", "# . # #", "1 3 # H6"});
    CellData(fedSlant, {0, 0}).direction = Right;

    auto windy = DrawLevel({"1 2 # #", ". 3 # H6"}, {.spawners = false});
    AddWind(windy, Down, 1);
    for (const auto& [place, direction] : RING)
        windy.pages[0].wind.H0[place.h].W[place.w] = direction;

    // A piece only leaves by an exit once it can fall no further.
    auto exit = RingLevel();
    *CellData(exit, {0, 0}).exits[Index(Right)] = {Right, {Match1}};

    // The 1 can only slide past the obstacle to the bottom row, where its way ends.
    auto slide = DrawLevel({"1 # #", "ObstacleOne . H6"}, {.spawners = false});

    // Down the left, along the bottom and up the right, but nothing leads back from the top right
    // corner. The gap travels to one end and stays there.
    auto roundThreeSides = DrawLevel({"1 # . # #", "2 # . # #", ". . . # H6"}, {.spawners = false});
    for (const GridPlace place : {GridPlace{0, 0}, {0, 1}})
        CellData(roundThreeSides, place).direction = Right;
    for (const GridPlace place : {GridPlace{0, 2}, {1, 2}, {2, 2}})
        CellData(roundThreeSides, place).direction = Up;

    // Each portal ends in the middle row of the other column, below the other portal's entrance. A
    // piece that has gone through falls to the bottom and never reaches a second portal.
    auto crossingPortals = DrawLevel({"1 # 2 # #", ". # . # #", ". # . # H6"}, {.spawners = false});
    AddPortal(crossingPortals, {2, 0}, {1, 2});
    AddPortal(crossingPortals, {2, 2}, {1, 0});

    // The walls shut both upright passages. What is left is two separate ways of two cells each,
    // one along the bottom and one along the top.
    auto walled = RingLevel();
    AddWall(walled, {1, 0}, Down);
    AddWall(walled, {1, 1}, Down);

    // The fall check comes to the cell at the top left before the one that feeds it, so its spawner fills a gap first.
    const auto ringWithSpawner = [](GridPlace place, EliminateSpawnData spawner) {
        auto level = RingLevel();
        // A spawner has to drop the way its own cell passes pieces on: down at (1, 0), up at (0,
        // 1).
        spawner.direction = CellData(level, place).direction;
        SpawnerData(level, place) = std::move(spawner);
        return level;
    };
    // A spawner only excuses a ring if it is certain to fill the gap. This one gets there first
    // and has no limit. The next comes too late, the third may stop at its cap of three, and the
    // last may have no piece to offer when a third of its colour would be in a row.
    const auto refilled = ringWithSpawner({1, 0}, {.itemTypes = {DoughNut}, .rates = {1}});
    const auto fedFirst = ringWithSpawner({0, 1}, {.itemTypes = {DoughNut}, .rates = {1}});
    const auto capped = ringWithSpawner({1, 0}, {.itemTypes = {DoughNut},
                                                 .rates = {1},
                                                 .mustExistThresholds = {-1},
                                                 .sameTimeThresholds = {3},
                                                 .lessThanTargetCounts = {false}});
    const auto oneColour = ringWithSpawner({1, 0}, {.itemTypes = {Match4}, .rates = {1}});

    // An empty complaint marks a level that must load and come to rest; otherwise the text is the
    // error that refusing it must raise.
    const std::tuple<std::string_view, EliminateLevelData, std::string> cases[] = {
        {"directions", RingLevel(), RingComplaint("", {{0, 0}, {0, 1}, {1, 1}, {1, 0}})},
        {"portals", portals, RingComplaint("", {{0, 0}, {1, 2}, {0, 2}, {1, 0}})},
        {"a slant back and forth", slant, RingComplaint("", {{0, 0}, {1, 1}})},
        {"the wind", windy, RingComplaint(" when the wind blows", {{0, 0}, {0, 1}, {1, 1}, {1, 0}})},
        {"an exit", exit, RingComplaint("", {{0, 0}, {0, 1}, {1, 1}, {1, 0}})},
        {"a slide into a column that ends", slide, ""},
        {"a slant into a column that a spawner feeds", fedSlant, ""},
        {"round three sides", roundThreeSides, ""},
        {"portals that cross on their way down", crossingPortals, ""},
        {"a ring cut by walls", walled, ""},
        {"a ring that a spawner refills", refilled, ""},
        {"a ring whose spawner comes after the cell that feeds it", fedFirst,
         RingComplaint("", {{0, 0}, {0, 1}, {1, 1}, {1, 0}})},
        {"a ring whose spawner stops at a cap", capped, RingComplaint("", {{0, 0}, {0, 1}, {1, 1}, {1, 0}})},
        {"a ring whose spawner drops one colour, never three in a row", oneColour,
         RingComplaint("", {{0, 0}, {0, 1}, {1, 1}, {1, 0}})},
    };
    for (const auto& [name, level, complaint] : cases) {
        SCOPED_TRACE(name);
        if (complaint.empty()) {
            Start(level);
            EXPECT_TRUE(Driver().IsAtRest());
        } else {
            // Has to be announced before loading, as the error is raised during `Load`.
            ExpectError(complaint);
            EXPECT_EQ(Load(level), LoadingState::LEVEL_DATA_ERROR);
        }
    }
}

TEST_F(FallingTest, ARingThroughASpawnerComesToRestAndPlays) {
    using enum EliminateGridDirection;
    auto level = DrawLevel({"3 4 1 # #", "1 1 2 # H6"}, {.spawners = false});
    const std::pair<GridPlace, EliminateGridDirection> ring[] = {{{1, 0}, Down}, {{0, 0}, Right}, {{0, 1}, Right},
                                                                 {{0, 2}, Up},   {{1, 2}, Left},  {{1, 1}, Left}};
    for (const auto& [place, direction] : ring)
        CellData(level, place).direction = direction;
    // Three kinds to choose from, unlike the single colour that gets a ring refused above, so that
    // the spawner is not held up by the ban on three in a row.
    SpawnerData(level, {1, 0}) = {.direction = Down, .itemTypes = {Match3, Match4, Match5}, .rates = {1, 1, 1}};
    Start(level);
    EXPECT_TRUE(Driver().IsAtRest());
    // The bottom row matches, and the ring turns until the spawner has filled it again.
    Swap({0, 2}, {1, 2});
    EXPECT_TRUE(Driver().IsAtRest());
    EXPECT_GT(Score(), 0);
    EXPECT_EQ(Moves(), 19);
    EXPECT_EQ(FindFaultsOfBoard(), "");
    // Every cell of the ring must be filled again. A gap left over would mean that the ring had
    // stopped turning too early.
    for (const auto& [place, direction] : ring)
        EXPECT_NE(KindAt(place), EliminateItemType::None) << place.h << "," << place.w;
}

TEST_F(FallingTest, RailsJoinTheCellsOfATrainsPath) {
    auto level = DrawLevel({"# 3 # #", "Train 2 # H6"}, {.spawners = false});
    // Read in pairs, the two lists name the cells (1, 1) and (0, 1). Together with the train's own
    // cell they make the three that must show rails, each with exactly the one shape that fits its
    // neighbours.
    CellData(level, {0, 0}).items[0].pathH = {1, 0};
    CellData(level, {0, 0}).items[0].pathW = {1, 1};
    Start(level);
    const std::pair<GridPlace, const char*> rails[] = {
        {{0, 0}, "conerLeft"}, {{0, 1}, "rightBottom"}, {{1, 1}, "conerUp"}};
    for (const auto& [place, shape] : rails)
        for (const auto& child : Cell(place)->Owner().Find("e_tpath")->Children())
            EXPECT_EQ(child->IsActive(), child->Name() == shape) << child->Name();
}

// The spawner sits on top of a column of six empty cells, so the finished column is a record of
// what it dropped, the first piece lowest.
class SpawnerTest : public BoardTest {
protected:
    // The column that a spawner fills, from the bottom. Nothing in it matches, unless a test asks for plain colours.
    std::vector<Kind> Fill(EliminateSpawnData spawner, std::vector<EliminateTargetData> targets = {{Match6, 99}}) {
        Drawing drawing(6, ". # #");
        drawing.back() = ". # H6";
        auto level = DrawLevel(drawing, {.targets = std::move(targets), .spawners = false});
        spawner.direction = EliminateGridDirection::Down;
        SpawnerData(level, {5, 0}) = spawner;
        Start(level);
        std::vector<Kind> column;
        for (int h = 0; h < 6 && Item({h, 0}); ++h)
            column.push_back(KindAt({h, 0}));
        return column;
    }
};

TEST_F(SpawnerTest, ScriptCapsFloorsAndTargetLinks) {
    using Kinds = std::vector<Kind>;
    // The scripted 1 and 2 come first and in order. After them the cap of two stones holds, so
    // four of the six cells are filled. A threshold of -1 sets no limit.
    EXPECT_EQ(Fill({.centernTypes = {Match1, Match2},
                    .itemTypes = {MoveStone1},
                    .rates = {5},
                    .mustExistThresholds = {-1},
                    .sameTimeThresholds = {2},
                    .lessThanTargetCounts = {false}}),
              (Kinds{Match1, Match2, MoveStone1, MoveStone1}));
    // A floor goes before the rates: the DoughNut has a rate of 0, yet two come first because two
    // must exist. Then the stone follows, once, because of its cap.
    EXPECT_EQ(Fill({.itemTypes = {MoveStone1, DoughNut},
                    .rates = {5, 0},
                    .mustExistThresholds = {-1, 2},
                    .sameTimeThresholds = {1, -1},
                    .lessThanTargetCounts = {false, false}}),
              (Kinds{DoughNut, DoughNut, MoveStone1}));
    // Linked to the target, the kind comes only as long as fewer are on the board than are still
    // wanted: three here, although no cap is set.
    EXPECT_EQ(Fill({.itemTypes = {DoughNut},
                    .rates = {5},
                    .mustExistThresholds = {-1},
                    .sameTimeThresholds = {-1},
                    .lessThanTargetCounts = {true}},
                   {{DoughNut, 3}}),
              Kinds(3, DoughNut));
    EXPECT_EQ(Fill({.itemTypes = {Match1}, .rates = {5}}), Kinds(2, Match1)) << "no third of a colour";
    EXPECT_EQ(Fill({.itemTypes = {DoughNut}, .rates = {5}, .sameTimeThresholds = {2}}), Kinds(2, DoughNut))
        << "no links";
    EXPECT_EQ(Fill({.itemTypes = {None}, .rates = {5}}), Kinds());
}

// A `None` kind below its floor brings nothing itself, and ends the walk: the draw is among the kinds before it.
TEST_F(SpawnerTest, ANoneKindBelowItsFloorHoldsBackTheKindsAfterIt) {
    using Kinds = std::vector<Kind>;
    const std::pair<EliminateSpawnData, Kinds> cases[] = {
        {{.itemTypes = {None, MoveStone1},
          .rates = {0, 5},
          .mustExistThresholds = {1, -1},
          .sameTimeThresholds = {-1, -1},
          .lessThanTargetCounts = {false, false}},
         {}},
        {{.itemTypes = {DoughNut, None, MoveStone1},
          .rates = {5, 0, 5},
          .mustExistThresholds = {-1, 1, -1},
          .sameTimeThresholds = {-1, -1, -1},
          .lessThanTargetCounts = {false, false, false}},
         Kinds(6, DoughNut)},
    };
    for (const auto& [spawner, column] : cases)
        for (int seed = 0; seed < 4; ++seed) {
            // With equal rates, an even draw between DoughNut and stone would give six DoughNuts
            // once in 64 columns. Four seeds in a row therefore show that the stone is never in
            // the draw.
            Random::Seed(seed);
            EXPECT_EQ(Fill(spawner), column) << seed;
        }
}

TEST_F(SpawnerTest, CoversComeUntilTheirCap) {
    Fill({.itemTypes = {CoverIce1, MoveStone1},
          .rates = {1, 1},
          .mustExistThresholds = {-1, -1},
          .sameTimeThresholds = {2, -1},
          .lessThanTargetCounts = {false, false}});
    // Covers lie on the upper layer and do not fill a cell themselves. The first two pieces to
    // come down wear them, and from the third on the cap of two holds.
    for (int h = 0; h < 6; ++h)
        EXPECT_EQ(KindAt({h, 0}, EliminateLayer::Up1), h < 2 ? CoverIce1 : None) << h;
}

class FlightTest : public BoardTest {
protected:
    // Flights go through the facade and the driver, so a level has to be running, though nothing
    // on its board matters here.
    FlightTest() { Start({"H6"}); }

    const Vec2 end{3, 4};
    const ObjectHandle object = Object::Create("flier");
    int frames = 0;
    int arrivals = 0;
    // A flight calls this with false while it is under way and with true on arrival, so the two
    // counters tell a flight that goes on from one that has ended.
    const FlightListener listener = [this](bool hasArrived) { ++(hasArrived ? arrivals : frames); };
};

TEST_F(FlightTest, ACurveReportsEveryFrameAndArrivesOnce) {
    Facade().BesierMove(object, {0, 0}, {5, 0}, end, 3, 0.5f, true, 1.5f, 0, listener);
    StepSeconds(0.45f);
    EXPECT_EQ(object->Position(), Vec2(0));
    StepSeconds(2);
    // Reports come during the half second of waiting too, not just in the 0.86 seconds of flight:
    // 1.36 * 60 is about 82.
    EXPECT_NEAR(frames, (0.5 + 0.86) * 60, 2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(object->Position(), end);
    // A curve with one control point ends heading straight away from that point. From (5, 0) to
    // (3, 4) that is (-2, 4), or about 117 degrees. Rotation 0 stands for heading up, so the
    // object ends at about 27.
    EXPECT_NEAR(object->Rotation(), AngleOf(end - Vec2(5, 0)) - 90, 3);
}

TEST_F(FlightTest, AnObjectPutAwayInMidFlightNeverArrives) {
    Driver().MissleBesierMove(object, {0, 0}, {5, 0}, end, 3, -1, false, listener);
    StepSeconds(0.3f);
    object->SetActive(false);
    // Read after the object is switched off, so even one more report would show.
    const int framesSoFar = frames;
    StepSeconds(2);
    EXPECT_EQ(frames, framesSoFar);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(FlightTest, ASpiralReachesEndsOutsideAndInsideItsCircle) {
    // One goal is 5 units from the start, the other only half a unit. The second starts exactly
    // 0.5 away, so the strict limit below would fail for an object that had not moved.
    for (const Vec2& goal : {end, Vec2(0.5f, 0)}) {
        object->SetPosition({0, 0});
        arrivals = 0;
        Driver().RotateFly(object, 1, goal, 4, -1, listener);
        StepSeconds(4);
        EXPECT_EQ(arrivals, 1);
        EXPECT_LT(Distance(object->Position(), goal), 0.5f);
    }
}

} // namespace

} // namespace EliminateModule::test
