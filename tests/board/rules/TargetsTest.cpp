/*
 * Checks how cleared pieces are counted against the level's targets, by matches, blasts,
 * neighbours and collectors. Two numbers are compared throughout: Left, which drops as soon as a
 * piece is cleared, and Shown, which follows when its picture has landed. The tests start
 * reactions directly on a staged board and pick the waiting time to look either during the flight
 * or after it.
 */
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;

class TargetsTest : public StagedBoardTest {
protected:
    // Needs no swap: it clears whatever already matches on the staged board, with no delay between
    // the matches.
    static void ClearMatches(float seconds = 3) {
        React().SyntheticReactions(Rules().MatchSynthetic(), 0);
        StepSeconds(seconds);
    }

    // Reads the first target alone, so a level must have at least one, and the target under test
    // has to be listed first.
    static int Shown() {
        std::vector<Kind> kinds;
        std::vector<engine::Sprite> icons;
        std::vector<int> counts;
        Facade().GetCurrentTargetInfo(kinds, icons, counts);
        return counts.at(0);
    }
};

TEST_F(TargetsTest, MatchedTargetsFlyToTheirCounterAndCountWhenTheyLand) {
    Stage({"1 1 1 # 2 2 2"}, {{Match1, 10}});
    ClearMatches(0.5f);
    EXPECT_EQ(Showing("fly_match1"), 3);
    EXPECT_EQ(Showing("fly_match2"), 0);
    // Halfway through the flight the real count is down to 7 while the player still sees 10. The
    // 2s are no target and send no pictures.
    EXPECT_EQ(std::pair(Shown(), Left(Match1)), std::pair(10, 7));
    EXPECT_TRUE(React().IsSomethingFlying());
    StepSeconds(1);
    EXPECT_EQ(std::pair(Shown(), Left(Match1)), std::pair(7, 7));
}

TEST_F(TargetsTest, ThePieceThatBecomesASpecialPieceCountsTwice) {
    Stage({"1 1 1 1"}, {{Match1, 10}});
    ClearMatches();
    // Four pieces are matched and one of them becomes a special piece, which adds one more: 10 - 4
    // - 1 = 5.
    EXPECT_EQ(Shown(), 5);
}

TEST_F(TargetsTest, ABlastCountsAColouredItemOnceForItsColour) {
    Stage({"H1 CountdownBomb1_5 MatchStep1_5 1"}, {{Match1, 10}, {Line, 3}});
    React().TryPropReaction(Item({0, 0}));
    StepSeconds(3);
    // Four items of colour 1 are cleared and 10 becomes 6, including the line itself, which also
    // counts once for Line.
    EXPECT_EQ(std::pair(Left(Match1), Left(Line)), std::pair(6, 2));
    EXPECT_EQ(Moves(), 25);
}

TEST_F(TargetsTest, AMatchHitsEachNeighbourOnceWithItsColour) {
    Stage({"ObstacleThree ObstacleOne3 ObstacleOne4 ObstacleOne", "CountdownBomb3_5 3 3 HardStone1"});
    React().SyntheticReactions(Rules().MatchSynthetic(), 0);
    StepSeconds(1);
    // ObstacleThree touches the match with one cell and loses one life. Below, ObstacleOne3 shares
    // the matched colour and goes, whereas ObstacleOne4 stays.
    EXPECT_EQ(Item({1, 0})->LifeIndex(), 1);
    EXPECT_EQ(KindAt({0, 3}), HardStone1);
    EXPECT_EQ(Picture().front(), "ObstacleThree . ObstacleOne4 ObstacleOne");
}

TEST_F(TargetsTest, StaggeredMatchesReportOnceWhenTheLastIsDone) {
    Stage({"1 1 1 1 # 2 2 2"});
    int reports = 0;
    React().SyntheticReactions(Rules().MatchSynthetic(), 0.5f, [&] { ++reports; });
    // Asking clears the flag, so the first call gives true and the second false. A further call
    // placed before these would change the result.
    EXPECT_TRUE(React().IsSomthetingSynthetic());
    EXPECT_FALSE(React().IsSomthetingSynthetic());
    // The cell where the special piece forms is held by a very long lock, which is cut to 0.3 once
    // the match is done.
    EXPECT_GT(Cell({0, 1})->OnlyWatchFallLock(), 1000);
    StepSeconds(1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Picture(), Drawing{". V1 . . # . . ."});
    EXPECT_EQ(Cell({0, 1})->OnlyWatchFallLock(), 0.3f);
}

TEST_F(TargetsTest, ACollectorTakesItsShareAndThenCountsItself) {
    for (const bool hasPictures : {true, false}) {
        // The second round launches the game again without the flying picture for Match5. The
        // counts must come out the same, with a log entry as the one difference.
        setup.Level += 1;
        auto level = Still({hasPictures ? "1 1 1 # Collector" : "5 5 5 # Collector"});
        const Kind colour = hasPictures ? Match1 : Match5;
        level.targets = {{colour, 10}, {Collector, 2}};
        CellData(level, {0, 4}).items[0].collectData = {colour, 2};
        if (!hasPictures) {
            resources.missing = {"fly_match5"};
            Launch(HeadlessOptions());
            SetUpBoard(resources);
        }
        Stage(level);
        ClearMatches(4);
        EXPECT_EQ(Picture(), Drawing{". . . # ."});
        // Of the three pieces the collector takes two, so the colour drops from 10 to 9, and the
        // filled collector takes one off its own target.
        EXPECT_EQ(std::tuple(Shown(), Left(colour), Left(Collector)), std::tuple(9, 9, 1));
        EXPECT_EQ(Logged("找不到元素类型Match5的flyitem"), !hasPictures);
    }
}

TEST_F(TargetsTest, PiecesThatSlideIntoASpecialPieceFlyToTheCollectorFromIt) {
    auto level = Still({"1 1 1 1 # Collector"});
    level.targets = {{Match1, 10}, {Collector, 2}};
    CellData(level, {0, 5}).items[0].collectData = {Match1, 4};
    Stage(level);
    React().SyntheticReactions(Rules().MatchSynthetic(), 0);

    // The test does not presume which of the four cells receives the special piece, but looks it
    // up.
    GridHandle made;
    for (int w = 0; w < 4; ++w)
        if (Item({0, w}) && EliminateRule::IsPropType(Item({0, w})->GetItemType()))
            made = Cell({0, w});
    // Has to be an ASSERT, as the handle is dereferenced below.
    ASSERT_TRUE(made);
    // The pictures wait for their pieces to arrive before they set off.
    std::vector<engine::Vec2> waiting;
    for (const auto& object : Find("effects").Children())
        if (object->Name() == "fly_match1" && !object->IsActive())
            waiting.push_back(object->Position());
    EXPECT_THAT(waiting, testing::AllOf(testing::SizeIs(4), testing::Each(made->Position())));
}

TEST_F(TargetsTest, FlightsOutliveAClosedLevelHarmlessly) {
    Stage({"1 1 1 # M2"}, {{Match1, 10}});
    React().TryPropReaction(Item({0, 4}));
    ClearMatches(0.3f);
    // The new level opens while pictures and a missile of the old one are in the air. Their
    // landing must not lower the new counter, which has the same target.
    Stage({"1 2 3"}, {{Match1, 10}});
    StepSeconds(3);
    EXPECT_EQ(Shown(), 10);
    EXPECT_EQ(Picture(), Drawing{"1 2 3"});
}

TEST_F(TargetsTest, NoTargetIsLostWhenAColourBallMakesSpecialPieces) {
    Stage({"X B1 # # RandomEgg1 # # LuckyBox1 #", "# # # # # # # # #", "DyeBag # # # # # # # #"},
          {{RandomEgg1, 5}, {LuckyBox1, 5}, {DyeOnlyBag, 5}});
    // Row 0 is the last line of the drawing, so this is the DyeBag, while the ball and the bomb
    // combined next are in row 2.
    Item({0, 0})->NormalDestroy(false, Match1);
    React().PropReactions({Rules().Combine(Item({2, 0}), Item({2, 1}))}, 0);
    StepSeconds(5);
    EXPECT_EQ(std::tuple(Left(RandomEgg1), Left(LuckyBox1), Left(DyeOnlyBag)), std::tuple(4, 4, 4));
}

} // namespace
} // namespace EliminateModule::test
