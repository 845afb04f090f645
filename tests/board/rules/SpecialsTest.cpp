/*
 * Stages special pieces, fires them by tap, swap or direct call, and compares what is left with a
 * drawing. Places are written row first and counted from the bottom, while drawings list the top
 * row first, so row 8 is the front of a crater. In a crater an o is a rock still standing, a dot
 * an emptied cell and a # a hole. Most tests go through Tapped or Combined, which hand over to
 * Watch to let the board settle and check for leftovers. Where a state halfway matters, the test
 * steps the time itself before it calls Watch.
 */
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;

// Special pieces, played as a player would, in a field of rocks that shows what they reached.
class SpecialsTest : public StagedBoardTest {
protected:
    static constexpr GridPlace CENTRE{4, 4};
    static constexpr GridPlace LEFT{4, 3};

    // Without targets of its own a test gets 99 of ObstacleOne, so clearing one such crate leaves
    // 98 and does not win the level.
    void StartAmongRocks(const Placings& pieces, std::vector<EliminateTargetData> targets = {{ObstacleOne, 99}}) {
        Start(Still(Rocks(pieces), std::move(targets)));
    }

    // Drawing is slow, so the pictures are only taken for someone who sets TESSEL_PICTURES to look at them.
    static void Photograph(const std::string& name) {
        if (std::getenv("TESSEL_PICTURES"))
            Screenshot("special_" + name);
    }

    // Plays the move out, with pictures of it under way at the given times.
    void Watch(const std::string& name, std::initializer_list<float> times) {
        // The times count from the start of the call and must ascend. For 0.45 and 1.3 the steps
        // are 0.45 and then 0.85, because exchange returns the previous time while storing the new
        // one.
        float now = 0;
        for (int frame = 0; const float time : times) {
            StepSeconds(time - std::exchange(now, time));
            Photograph(engine::Format("{}_{}", name, frame++));
        }
        Settle();
        // Effects may outlast the settled board, so they get time to fade before leftovers are
        // looked for.
        StepSeconds(2.5f);
        EXPECT_EQ(Leftovers(), "");
    }

    void Tapped(const std::string& name, std::initializer_list<float> times) {
        DoubleTapCell(CENTRE);
        Watch(name, times);
    }

    // The dragged piece ends on CENTRE, so the expected craters are laid out around that cell.
    void Combined(const std::string& name, std::initializer_list<float> times, GridPlace from = LEFT) {
        DragCell(from, CENTRE);
        Watch(name, times);
    }
};

TEST_F(SpecialsTest, ASwapMakesItsSpecialPieceInTheSwappedCell) {
    // The last case is the counterexample: Oil1 keeps the covered 1 out of the match, so the swap
    // is undone and the 5 is back in its cell.
    const std::pair<Drawing, Kind> cases[] = {
        {{"# # 2 # #", "2 2 5 2 #"}, Vertical2},
        {{"# # 3 # #", "3 3 5 3 3"}, Exchange},
        {{"# 4 4 # #", "# 4 5 4 #"}, Missle4},
        {{"# # 1 # #", "# # 1 # #", "1 1 5 1 #"}, Bomb1},
        {{"# # 1 # #", "# # 1 # #", "# # 1+Oil1 # #", "# # 5 1 #"}, Match5},
    };
    for (const auto& [drawing, expected] : cases) {
        Stage(drawing);
        // The pieces for Vertical2 and Exchange come from the cell above, the others from the cell
        // to the right. Each swap moves the 5 out of {0, 2} and the missing colour in.
        Driver().TrySwitch(Cell(expected == Vertical2 || expected == Exchange ? GridPlace{1, 2} : GridPlace{0, 3}),
                           Cell({0, 2}), false);
        StepSeconds(1);
        EXPECT_EQ(KindAt({0, 2}), expected);
        EXPECT_FALSE(Item({0, 2})->IsItemBusy());
    }
    // Here the 6 comes in from the side and completes a column of four, which gives a horizontal
    // piece. The row of four in the first case above gives a vertical one.
    Stage({"6 #", "5 6", "6 #", "6 #"});
    Driver().TrySwitch(Cell({2, 1}), Cell({2, 0}), false);
    StepSeconds(1);
    EXPECT_THAT(Picture(), ElementsAre(". #", "H6 5", ". #", ". #"));
}

TEST_F(SpecialsTest, ALineCrossesHolesAndWallsAndEndsOnAStopper) {
    auto level = Still(Rocks({{CENTRE, "H1"}, {{4, 2}, "#"}, {{4, 6}, "Obstacle2One"}}));
    // The wall stands right beside the piece, so the cells to the left are reached only if the
    // line passes through it.
    AddWall(level, CENTRE, Side::Left);
    Start(level);
    Tapped("horizon", {0.12f});
    // The stopper in column 6 is cleared but shields columns 7 and 8. The four rocks destroyed
    // stood in columns 0, 1, 3 and 5, as column 2 is a hole.
    EXPECT_THAT(Crater(), testing::Contains("..#....oo"));
    EXPECT_EQ(Destroyed(HardStone1), 4);

    StartAmongRocks({{CENTRE, "V5"}});
    Tapped("vertical", {0.12f});
    EXPECT_EQ(Crater(), Drawing(9, "oooo.oooo"));
}

TEST_F(SpecialsTest, ABombGoesOffFallsAndGoesOffAgain) {
    StartAmongRocks({{CENTRE, "B2"}});
    DoubleTapCell(CENTRE);
    // Stops between the two blasts. The first takes the eight rocks around the bomb, which itself
    // survives.
    StepSeconds(0.6f);
    EXPECT_EQ(Destroyed(HardStone1), 8);
    Watch("bomb", {0.4f});
    // The first blast clears rows 3 to 5. The bomb then drops onto the rock in row 2, coming to
    // rest in row 3, and its second blast clears rows 2 to 4, so rows 2 to 5 are open in the end.
    EXPECT_THAT(Crater(), ElementsAre("ooooooooo", "ooooooooo", "ooooooooo", "ooo...ooo", "ooo...ooo", "ooo...ooo",
                                      "ooo...ooo", "ooooooooo", "ooooooooo"));
}

TEST_F(SpecialsTest, AMissileHitsItsNeighboursAndThenATarget) {
    StartAmongRocks({{CENTRE, "M3"}, {{8, 8}, "ObstacleOne"}});
    Tapped("missile", {0.15f, 0.8f});
    // The four direct neighbours go at the start. The dot in the top row is the crate at {8, 8},
    // the one target on the board.
    EXPECT_THAT(Crater(), ElementsAre("oooooooo.", "ooooooooo", "ooooooooo", "oooo.oooo", "ooo...ooo", "oooo.oooo",
                                      "ooooooooo", "ooooooooo", "ooooooooo"));
    EXPECT_EQ(Left(ObstacleOne), 98);
}

TEST_F(SpecialsTest, AMissileFiresTheSpecialPieceItLandsOnButSparesAColourBall) {
    StartAmongRocks({{CENTRE, "M3"}, {{8, 8}, "H1"}}, {{Horizon1, 9}});
    Fire(CENTRE);
    // The missile lands on the horizontal piece in the top row, and the empty row shows that the
    // piece was fired and not just removed.
    EXPECT_EQ(Crater().front(), ".........");

    // Locking columns 0 and 4 against missiles leaves the colour ball as the one possible landing
    // place. The missile is used up and the ball stays.
    Stage({"M3 # X # 1"});
    for (const int column : {0, 4})
        Cell({0, column})->MissleLock(true);
    React().TryPropReaction(Item({0, 0}));
    StepSeconds(3);
    EXPECT_EQ(Picture(), Drawing{". # X # 1"});
}

TEST_F(SpecialsTest, AMissileWithNowhereToGoStaysHome) {
    Stage({"M3"});
    // With the single cell locked there is no destination at all, so no flying missile may appear.
    Cell({0, 0})->MissleLock(true);
    React().TryPropReaction(Item({0, 0}));
    StepSeconds(0.5f);
    EXPECT_EQ(Showing("fly_missle"), 0);
}

TEST_F(SpecialsTest, TwoLinesMakeACross) {
    StartAmongRocks({{LEFT, "H1"}, {CENTRE, "H4"}});
    Combined("cross", {0.35f});
    Drawing expected(9, "oooo.oooo");
    // Index 4 is the middle row whichever end the rows are counted from. Both pieces were
    // horizontal, yet column 4 is cleared as well.
    expected[4] = ".........";
    EXPECT_EQ(Crater(), expected);
}

TEST_F(SpecialsTest, ALineAndABombClearThreeLinesEachWayAndCountAsATarget) {
    StartAmongRocks({{LEFT, "V1"}, {CENTRE, "B4"}}, {{LineBomb, 3}});
    DragCell(LEFT, CENTRE);
    StepSeconds(0.65f);
    // The blast travels outwards: by now it has passed {5, 4} but not reached the top row.
    EXPECT_EQ(KindAt({8, 4}), HardStone1);
    EXPECT_TRUE(Item({5, 4}) == nullptr && !Item({8, 4})->IsDying());
    Watch("line_bomb", {0.2f});
    // Three rows and three columns of nine cover 27 + 27 - 9 = 45 cells, and two of those held the
    // pieces themselves.
    EXPECT_EQ(Destroyed(HardStone1), 43);
    EXPECT_EQ(Left(LineBomb), 2);
}

TEST_F(SpecialsTest, TwoBombsGiveFourBigBlasts) {
    StartAmongRocks({{LEFT, "B1"}, {CENTRE, "B4"}});
    Combined("two_bombs", {0.45f, 1.3f});
    // Blasts two cells wide on each side of columns 3 and 4 reach columns 1 to 6. From row 4 they
    // clear rows 2 to 6, and after the bombs have fallen to row 2 they clear rows 0 to 4.
    EXPECT_THAT(Crater(), ElementsAre("ooooooooo", "ooooooooo", "o......oo", "o......oo", "o......oo", "o......oo",
                                      "o......oo", "o......oo", "o......oo"));
}

TEST_F(SpecialsTest, TwoMissilesLaunchThreeAtDifferentCells) {
    StartAmongRocks(
        {{LEFT, "M1"}, {CENTRE, "M5"}, {{0, 0}, "ObstacleTwo"}, {{0, 8}, "ObstacleTwo"}, {{8, 8}, "ObstacleTwo"}});
    Combined("two_missiles", {0.9f});
    EXPECT_EQ(Destroyed(HardStone1), 7);
    // Each crate has lost one life and still stands. Had two missiles chosen the same crate,
    // another would have been left untouched.
    for (const GridPlace crate : {GridPlace{0, 0}, {0, 8}, {8, 8}})
        EXPECT_EQ(Item(crate)->LifeIndex(), 0);
}

TEST_F(SpecialsTest, AMissileCarriesALineOrABombToItsTarget) {
    // The target lies at {7, 1}. The cargo therefore clears row 7, column 1, or the three by three
    // block around that cell, and the top three rows are enough to tell these apart.
    const std::pair<std::string, Drawing> cases[] = {{"H2", {"ooooooooo", ".........", "ooooooooo"}},
                                                     {"V2", {"o.ooooooo", "o.ooooooo", "o.ooooooo"}},
                                                     {"B2", {"...oooooo", "...oooooo", "...oooooo"}}};
    for (const auto& [cargo, topRows] : cases) {
        StartAmongRocks({{LEFT, "M6"}, {CENTRE, cargo}, {{7, 1}, "ObstacleOne"}});
        Combined("missile_with_" + cargo, {1.6f});
        const Drawing crater = Crater();
        EXPECT_EQ(Drawing(crater.begin(), crater.begin() + 3), topRows);
    }
}

TEST_F(SpecialsTest, AColourBallClearsItsColourButACoverTakesTheHit) {
    StartAmongRocks({{LEFT, "X"},
                     {CENTRE, "2"},
                     {{8, 0}, "2"},
                     {{0, 8}, "2+UnderIce1"},
                     {{7, 6}, "2+Locker1"},
                     {{1, 1}, "3"},
                     {{0, 4}, "H2"},
                     {{8, 1}, "ObstacleOne"}},
                    {{Match2, 20}});
    Combined("ball", {0.55f, 1.0f});
    // The four that count are the 2 in CENTRE, those at {8, 0} and {0, 8}, and the H2. The one
    // under Locker1 loses its cover and stays.
    EXPECT_EQ(Left(Match2), 16);
    EXPECT_EQ(KindAt({7, 6}), Match2);
    EXPECT_FALSE(Cell({7, 6})->GetTopCoverItem());
    EXPECT_EQ(KindAt({0, 8}, Layer::Down1), None);
    EXPECT_EQ(Driver().GetItemCount(Match3), 1);
    // This crate has no colour but stands next to the 2 at {8, 0}, and is hit when that one goes.
    EXPECT_EQ(KindAt({8, 1}), None);
    // The H2 in the bottom row was fired by the ball, so no rock is left there.
    EXPECT_EQ(Crater().back().find('o'), std::string::npos);
}

TEST_F(SpecialsTest, AColourBallTurnsItsColourIntoSpecialPiecesThatFireLater) {
    for (const auto& [partner, made] : {std::pair{"M4", Missle4}, {"B4", Bomb4}, {"H4", Horizon4}}) {
        StartAmongRocks({{LEFT, "X"}, {CENTRE, partner}, {{7, 7}, "4"}, {{1, 1}, "4"}, {{1, 7}, "4"}});
        DragCell(LEFT, CENTRE);
        StepSeconds(1.4f);
        // The three 4s have been turned and the partner makes four. A line may come out in either
        // direction, so vertical pieces are added to the count.
        EXPECT_EQ(Driver().GetItemCount(made) + Driver().GetItemCount(Vertical4), 4);
        // Nothing has gone off yet: turning the pieces and firing them are separate stages.
        EXPECT_EQ(Destroyed(HardStone1), 0);
        Watch(std::string("ball_with_") + partner, {0, 0.65f});
        EXPECT_EQ(Driver().GetItemCount(made) + Driver().GetItemCount(Vertical4), 0);
        EXPECT_GE(Destroyed(HardStone1), 15);
    }
}

TEST_F(SpecialsTest, AColourBallWhoseTargetsHaveGoneStillEnds) {
    Stage({"X 1"});
    // The reaction is worked out while the 1 still exists and run after it has been destroyed. It
    // must still call back, because whoever waits for the callback would otherwise wait for ever.
    const auto react = Rules().Combine(Item({0, 0}));
    Item({0, 1})->ForceDestroy();
    StepSeconds(0.5f);
    bool hasEnded = false;
    React().PropReactions({react}, 0, [&] { hasEnded = true; });
    StepSeconds(3);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(Showing("effect_exchange_self"), 0);
}

TEST_F(SpecialsTest, TwoColourBallsClearTheBoardExceptOtherBalls) {
    StartAmongRocks({{LEFT, "X"}, {CENTRE, "X"}, {{0, 0}, "X"}});
    Combined("two_balls", {1.5f, 3.2f, 3.85f});
    Drawing expected(9, ".........");
    // The drawing begins with the top row, so index 8 is row 0, where the third ball survives. A
    // question mark stands for an item that is not a rock.
    expected[8][0] = '?';
    EXPECT_EQ(Crater(), expected);
}

TEST_F(SpecialsTest, SlowBlastsStillWinOnTheLastMove) {
    // With a single move left, the drag uses up the count while the blasts are still under way.
    // Waiting for either outcome makes a wrong loss fail at once rather than run into the time
    // limit.
    const auto playLastMove = [this](EliminateLevelData level) {
        level.countDown = 1;
        Start(level);
        DragCell(LEFT, CENTRE);
        EXPECT_TRUE(StepUntil([] { return Driver().IsInWinState() || Driver().IsGameLose(); }));
        EXPECT_TRUE(Driver().IsInWinState());
    };
    const auto withCrate = [](const std::string& moved, const std::string& other) {
        return Still(Rocks({{LEFT, moved}, {CENTRE, other}, {{8, 4}, "ObstacleOne"}}), {{ObstacleOne, 1}});
    };
    playLastMove(withCrate("X", "X"));
    playLastMove(withCrate("H1", "B1"));

    // The line takes the cake's last life.
    auto level = withCrate("H1", "2");
    AddController(level, BigCake, BigCakeListener1, {{4, 7}, {4, 8}, {3, 7}, {3, 8}});
    // Staged and not started, because the cake's life and the move counter have to be set before
    // play resumes.
    Stage(level);
    // Life index 0 is the last life. The line runs along row 4 and cannot touch the crate in row
    // 8, so the win depends on what the finished cake sets off.
    Item({4, 7})->GetItemController()->SetLifeIndex(0);
    Hud().SetInteractionCountDown(1);
    Resume();
    DragCell(LEFT, CENTRE);
    StepSeconds(2.7f);
    Photograph("cake");
    EXPECT_TRUE(StepUntil([] { return Driver().IsInWinState() || Driver().IsGameLose(); }));
    EXPECT_TRUE(Driver().IsInWinState());
    StepSeconds(2);
    EXPECT_EQ(Showing("effect_bigcake_bomb"), 0);
}

TEST_F(SpecialsTest, ABlastSetsOffTheSpecialPiecesItReachesAndHitsWhatIsUnderThem) {
    StartAmongRocks({{CENTRE, "H1"}, {{4, 8}, "V2+UnderIce1"}, {{4, 0}, "V3+Locker1"}});
    Fire(CENTRE);
    // Column 8 is open at the top because the vertical piece there was fired. Column 0 is not:
    // Locker1 took the hit, and its piece is still in place without the cover.
    EXPECT_EQ(Crater().front(), "oooooooo.");
    EXPECT_EQ(KindAt({4, 8}, Layer::Down1), None);
    EXPECT_EQ(Picture()[4].substr(0, 4), "V3 .");
}

TEST_F(SpecialsTest, ASwapCanBothMatchAndFire) {
    StartAmongRocks({{LEFT, "2"}, {CENTRE, "V1"}, {{4, 5}, "2"}, {{4, 6}, "2"}, {{5, 4}, "2"}, {{6, 4}, "2"}});
    // The 2 that arrives in CENTRE joins two on its right and two above it, which makes the bomb.
    // The vertical piece moves to LEFT and clears the eight rocks of column 3.
    Swap(LEFT, CENTRE);
    EXPECT_EQ(Driver().GetItemCount(Bomb2), 1);
    EXPECT_EQ(Destroyed(HardStone1), 8);

    // A reinforced bomb can only get here by being swapped in the moment before it goes off again.
    Stage({"B1 # # 2 2 2"});
    Item({0, 0})->SetVariantTypeItemType(ReinforcedBomb);
    // Runs the bomb's reaction and the match of the three 2s in a single call. The bomb must be
    // gone afterwards and not wait for another blast.
    React().SyntheticAndPropReactions(Rules().Combine(Item({0, 0})), Rules().MatchSynthetic().at(0));
    StepSeconds(1);
    EXPECT_EQ(Picture(), Drawing{". # # . . ."});
}

TEST_F(SpecialsTest, BlastsCarryGrass) {
    const auto grassInRow = [](int h) {
        std::string row;
        for (int w = 0; w < 5; ++w)
            row += Cell({h, w})->ExistGrass() ? 'g' : '.';
        return row;
    };
    Stage({"6 H2 3 4+Grass 5", "1+Grass 2 B3+Grass 4+Oil1 5", "1+Grass 1 1 2 3"}, {{Grass, 30}});
    React().SyntheticReactions(Rules().MatchSynthetic(), 0);
    // The match began with grass under one of its cells and spreads it to the other two.
    EXPECT_EQ(grassInRow(0), "ggg..");
    React().TryPropReaction(Item({2, 1}));
    StepSeconds(0.5f);
    // A line carries grass onwards from the first grass it meets, so column 4 gains some while the
    // cells before column 3 do not.
    EXPECT_EQ(grassInRow(2), "...gg");
    React().TryPropReaction(Item({1, 2}));
    StepSeconds(0.5f);
    // Column 3 lies within the bomb's reach, but Oil1 covers it and keeps the grass out.
    EXPECT_EQ(grassInRow(1), "ggg..");
    // The match adds two cells of grass, the line one and the bomb four: one in its own row, two
    // above and one below.
    EXPECT_EQ(Left(Grass), 30 - 7);
}

TEST_F(SpecialsTest, MovesLeftAtTheWinBecomeSpecialPiecesWhateverHasFallenIntoTheirCells) {
    Stage({"3 # # MoveStone2 # # X # B2"});
    React().SetInteractionToProps({Cell({0, 0}), Cell({0, 3}), Cell({0, 8})});
    // Gives None while the cell does not hold a special piece, so one comparison checks both that
    // a piece was made and which colour it has.
    const auto colourPlacedAt = [](GridPlace place) {
        return EliminateRule::IsPropType(KindAt(place)) ? Item(place)->GetMatchItemType() : None;
    };
    // The cells are changed one after another, so the first is ready while the stone in the second
    // is untouched. A stone has no colour to pass on, and the piece made from it is expected in
    // Match1.
    StepSeconds(0.3f);
    EXPECT_EQ(std::pair(colourPlacedAt({0, 0}), colourPlacedAt({0, 3})), std::pair(Match3, None));
    StepSeconds(0.2f);
    EXPECT_EQ(colourPlacedAt({0, 3}), Match1);
    EXPECT_TRUE(React().IsWinPropReact());
    Resume();
    StepSeconds(9);
    EXPECT_EQ(Leftovers(), "");
    EXPECT_FALSE(Item({0, 0}) || Item({0, 3}) || Item({0, 8}));
}

} // namespace
} // namespace EliminateModule::test
