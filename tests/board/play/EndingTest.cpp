/*
 * Plays small drawn levels to a win or a loss and checks what the board reports, how long it waits
 * and that it reports once. The driver's state changes first; the entry in `wins` or `losses`
 * follows after a delay, which the tests measure or cut short with a tap. Drawings list rows from
 * the top down, while a cell's row number counts from the bottom, so (0, 1) is the second cell of
 * the last string.
 */
#include "board/presentation/sound/EliminateSound.h"
#include "engine/core/Time.h"
#include "support/board/BoardTest.h"

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;

class EndingTest : public BoardTest {
protected:
    // Leaves three moves, no special piece, and room for the bonus.
    void Win() {
        // The swap lifts the 1 at (0, 1) between the two 1s above it. Those three meet the target
        // of 3, and one of the 4 moves is gone.
        Start({"1 2 1 # 2 3", "3 1 4 # 4 5"}, {.moves = 4, .targets = {{Match1, 3}}, .spawners = false});
        Swap({0, 1}, {1, 1});
        ASSERT_TRUE(Driver().IsInWinState());
    }

    // A condition that never comes true fails through EXPECT, because ASSERT cannot be used in a
    // function that returns a value.
    static float SecondsUntil(const std::function<bool()>& condition) {
        const float start = Time::Now();
        EXPECT_TRUE(StepUntil(condition));
        return Time::Now() - start;
    }
};

TEST_F(EndingTest, BonusTimeTurnsSpareMovesIntoSpecialsAndThenReportsTheWin) {
    Win();
    EXPECT_EQ(Driver().Sounds().PlayingCount(EliminateSoundType::MissionCompleted), 1);
    EXPECT_FALSE(Facade().IsNormalGameState());
    SecondsUntil([] { return Moves() == 2; });
    EXPECT_TRUE(Find("gaming").Find("TapToContinue")->IsActive());
    // Two moves go in 0.4 seconds, so each spare move takes about 0.2.
    EXPECT_NEAR(SecondsUntil([] { return Moves() == 0; }), 0.4f, 0.05f);
    SecondsUntil([] { return Driver().IsWinBonusEnd(); });
    EXPECT_NEAR(SecondsUntil([&] { return !wins.empty(); }), 1.2f, 0.04f);
    // Bonus time that runs its course must pay more than the exact sum a tap brings in the next
    // test.
    EXPECT_GT(wins[0].GetTotalScore(), 30 + 3900);
    EXPECT_EQ(Hud().BonusCount(), 20);

    StepSeconds(3);
    EXPECT_EQ(wins.size(), 1u);
    EXPECT_EQ(Score(), wins[0].GetTotalScore());
}

TEST_F(EndingTest, ATapPaysAtOnceDuringTheBannerOrBonusTime) {
    for (const bool waitsForBonusTime : {false, true}) {
        // The second pass again expects a single win, so it relies on `Start` to begin with an
        // empty list.
        Win();
        if (waitsForBonusTime)
            SecondsUntil([] { return Driver().CanSkipWinLopping(); });
        Tap({540, 900});
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(wins[0].GetTotalScore(), 30 + 3900);
        StepSeconds(5);
        EXPECT_EQ(wins.size(), 1u);
    }
}

TEST_F(EndingTest, EachKindOfLossIsReportedAfterItsDelayAndARevivePlaysOn) {
    const struct {
        Drawing drawing;
        int moves;
        EliminateLoseType type;
        float delay;
    } cases[] = {
        {{"1 2 1 # # #", "3 1 4 # H6 5"}, 1, EliminateLoseType::NoMoreMoves, 1},
        {{"1 2 1 # # #", "3 1 4 # H6 CountdownBomb5_5"}, 9, EliminateLoseType::CountDownBomb, 4},
        {{"1 2 1 # # #", "3 1 4 # H6 Ghost"}, 9, EliminateLoseType::Ghost, 2},
    };
    for (const auto& [drawing, moves, type, delay] : cases) {
        SCOPED_TRACE(EnumName(type));
        Start(drawing, {.moves = moves, .targets = {{Match1, 10}}, .spawners = false});
        Facade().SetMusic(true);
        if (type == EliminateLoseType::CountDownBomb)
            Item({0, 5})->SetCountDownLife(1);
        // This one move collects three of the ten 1s, leaving 7. It also ends each case: it is the
        // last move, runs the bomb's count of 1 out, or takes the ghost past the top of its
        // column.
        DragCell({0, 1}, {1, 1});
        SecondsUntil([] { return Driver().IsGameLose(); });
        EXPECT_FALSE(Driver().Sounds().PlayingBackground());
        EXPECT_NEAR(SecondsUntil([&] { return !losses.empty(); }), delay, 0.04f);
        EXPECT_EQ(losses[0].LoseType, type);
        EXPECT_EQ(losses[0].TargetCounts, std::vector{7});
        EXPECT_EQ(losses[0].OrginTargetCounts, std::vector{10});
        Fire({0, 4});
        EXPECT_EQ(KindAt({0, 4}), Horizon6) << "input is closed";

        Facade().ContinueAfterFailled(5);
        StepSeconds(5);
        EXPECT_EQ(losses.size(), 1u);
        // The drag took one move and the revive gives five: 1 - 1 + 5 = 5 in the first case. The
        // shot below then leaves 4.
        EXPECT_EQ(Moves(), moves + 4);
        EXPECT_TRUE(Facade().IsNormalGameState());
        EXPECT_TRUE(Driver().Sounds().PlayingBackground());
        EXPECT_EQ(Driver().GetItemCount(Ghost), 0);
        Fire({0, 4});
        EXPECT_EQ(Moves(), moves + 3);
    }
}

TEST_F(EndingTest, AGhostClimbsACellEachMove) {
    Start({"# # # # 5 # #", "1 2 1 # 2 # #", "3 1 4 # Ghost # H6"}, {.spawners = false});
    Swap({0, 1}, {1, 1});
    // The ghost trades places with the 2 above it. It still has a cell to climb, so the level goes
    // on.
    EXPECT_EQ(Picture(), (Drawing{"# # # # 5 # #", ". . . # Ghost # #", "3 2 4 # 2 # H6"}));
    EXPECT_FALSE(Driver().IsGameLose());
}

TEST_F(EndingTest, ABoardThatCannotBeReshuffledIsLostOnce) {
    int stuckEvents = 0;
    Facade().AddRefreshTooManyEvent([&] { ++stuckEvents; });
    Start({"1 2"});
    StepSeconds(4);
    EXPECT_EQ(stuckEvents, 1);
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0].LoseType, EliminateLoseType::NoMoreMoves);

    Facade().ContinueAfterFailled(5, {{PrePropType::Bomb}, {}, false});
    StepSeconds(4);
    EXPECT_EQ(losses.size(), 1u) << "the booster gave it a move";
    EXPECT_TRUE(Facade().IsNormalGameState());
}

TEST_F(EndingTest, AWinBeforeTheLossIsReportedReplacesIt) {
    Start({"1 2 1 # #", "3 1 4 # H6"}, {.moves = 1, .targets = {{Match1, 4}}, .spawners = false});
    Swap({0, 1}, {1, 1});
    ASSERT_TRUE(Driver().IsGameLose());
    // Three of the four 1s are collected, so this brings the last one in while the report of the
    // loss is still waiting.
    Driver().FreshTarget(Match1, -1, false);
    SecondsUntil([&] { return !wins.empty(); });
    EXPECT_TRUE(losses.empty());
}

} // namespace

} // namespace EliminateModule::test
