/*
 * Plays turns on small drawn boards and checks what swaps, taps and boosters cost, pay and leave
 * behind. A test starts a level from a drawing, sends input or calls the game's objects directly,
 * lets the board settle and compares the result. Cells are {row, column} with row 0 at the bottom,
 * so the last line of a drawing is row 0. Where spawners are off, cleared cells stay empty; the
 * cascade tests script the refill instead.
 */
#include "board/play/EliminateInteraction.h"
#include "board/play/boosters/EliminateMagicCharge.h"
#include "board/play/results/GameScorer.h"
#include "board/rules/EliminateReactInfo.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Random.h"
#include "support/board/BoardTest.h"
#include "support/board/FeatureBoards.h"

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;

class TurnTest : public BoardTest {
protected:
    // Swapping (0, 1) and (1, 1) clears the top row. The line in the corner keeps the board from being out of moves.
    const Drawing small{"1 2 1 # #", "3 1 4 # H6"};
    const Drawing cleared{". . . # #", "3 2 4 # H6"};
};

TEST_F(TurnTest, OnlyADragOfMoreThanTenPixelsInAClearDirectionSwaps) {
    Start(small, {.spawners = false});
    const Vec2 start = glm::round(ScreenPointOf({0, 1}));
    // None of these may swap: the first is exactly ten pixels, the second is diagonal, and the
    // third points down from the bottom row, where there is no cell.
    for (const Vec2& drag : {Vec2(0, 10), Vec2(30, 30), Vec2(0, -40)}) {
        Drag(start, start + drag, 1);
        Settle();
        StepSeconds(0.6f);
        EXPECT_EQ(Picture(), small);
    }
    Drag(start, start + Vec2(0, 11), 1);
    Settle();
    EXPECT_EQ(Picture(), cleared);
    EXPECT_EQ(Moves(), 19);
    EXPECT_EQ(Score(), 30);
    EXPECT_EQ(Facade().GetInteractionUsedCount(), 1);
    EXPECT_EQ(Facade().GetInteractionLeftCount(), 19);
}

TEST_F(TurnTest, ASwapWithoutAMatchGoesThereAndBackForFree) {
    Start(small, {.spawners = false});
    const auto piece = Item({0, 0});
    DragCell({0, 0}, {1, 0});
    // Catches the piece on its way up. Board and moves end as they began, so without this check a
    // swap that never started would pass too.
    StepSeconds(0.15f);
    EXPECT_GT(piece->Position().y, Cell({0, 0})->Position().y + 1);
    Settle();
    EXPECT_EQ(Picture(), small);
    EXPECT_EQ(Moves(), 20);
    EXPECT_EQ(FindFaultsOfBoard(), "");
}

TEST_F(TurnTest, TapsSelectSwapAndFire) {
    Start(small, {.spawners = false});
    TapCell({0, 4});
    StepSeconds(0.6f);
    TapCell({0, 4});
    EXPECT_TRUE(Find("marker").IsActive());
    EXPECT_EQ(Moves(), 20) << "two slow taps only select";

    // (0, 1) is no neighbour of the selected (0, 4), so this tap moves the selection, and the next
    // one, on the cell above, makes the swap.
    TapCell({0, 1});
    TapCell({1, 1});
    Settle();
    EXPECT_EQ(Picture(), cleared);
    EXPECT_FALSE(Find("marker").IsActive());

    Fire({0, 0});
    EXPECT_EQ(Moves(), 19) << "a plain piece only shakes";
    Fire({0, 4});
    EXPECT_EQ(Moves(), 18);
    EXPECT_EQ(KindAt({0, 0}), None);
}

TEST_F(TurnTest, ADoubleTapFiresAColourBallAtTheMostCommonColour) {
    // Colour 1 is there three times and 2, 3 and 4 once each, so the ball takes the 1s and the 2
    // drops into the gap at (0, 1).
    Start({"1 2 1 # #", "3 1 4 X H6"}, {.spawners = false});
    Fire({0, 3});
    EXPECT_EQ(Picture(), Drawing({". . . # #", "3 2 4 . H6"}));
    EXPECT_EQ(Moves(), 19);
}

TEST_F(TurnTest, WallsPauseAndLocksKeepPiecesWhereTheyAre) {
    auto walled = DrawLevel(small, {.spawners = false});
    AddWall(walled, {0, 1}, EliminateGridDirection::Up);
    Start(walled);
    Swap({1, 1}, {0, 1});
    EXPECT_EQ(Picture(), small);

    Start(small, {.spawners = false});
    Facade().PauseGame();
    Swap({0, 1}, {1, 1});
    EXPECT_FALSE(Facade().IsNormalGameState());
    Facade().ResumeGame();
    Facade().LockInteraction();
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(Picture(), small);
    Facade().UnLockInteraction();
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(Picture(), cleared);
}

// The refill is scripted to match, so the last move's cascade reaches the target.
TEST_F(TurnTest, TheTurnAndTheLoseTestWaitForTheRefill) {
    auto level = DrawLevel(small, {.moves = 1, .targets = {{Match5, 3}}});
    // Each column drops a 5 and then, from left to right, 1, 2 or 3. The 5s make the second match;
    // the pieces after them match nothing, so the cascade ends.
    for (int w = 0; w < 3; ++w)
        SpawnerData(level, {1, w}).centernTypes = {Match5, Match1 + w};
    Start(level);
    bool wasLost = false;
    Driver().OnGameLoseChanged.Subscribe(&Hud(), [&](bool) { wasLost = true; });
    Swap({0, 1}, {1, 1});
    // The only move is spent while the 5s still fall. A lose test made at that point would end the
    // level before the winning match.
    EXPECT_TRUE(Driver().IsInWinState());
    EXPECT_FALSE(wasLost);
    EXPECT_EQ(Score(), 30 + 45);
}

TEST_F(TurnTest, CascadesPayMoreAndEarnPraise) {
    // Successive clears pay 30, 45, 60, 75, 90 and 90 again: two cascades give 30 + 45 + 60 = 135,
    // five give 390. The two equal rows expect different words, so the order of the rows matters.
    const struct {
        int cascades;
        int score;
        const char* word;
    } cases[] = {{1, 75, nullptr}, {2, 135, "cool1"}, {2, 135, "cool2"}, {3, 210, "bigCool"}, {5, 390, "superCool"}};
    for (const auto& [cascades, score, word] : cases) {
        auto level = DrawLevel(small);
        for (int w = 0; w < 3; ++w) {
            auto& drops = SpawnerData(level, {1, w}).centernTypes;
            drops.assign(cascades, Match5);
            drops.push_back(Match1 + w);
        }
        Start(level);
        Swap({0, 1}, {1, 1});
        EXPECT_EQ(Score(), score);
        EXPECT_EQ(Driver().ComboCount(), 0);
        for (const std::string_view name : {"cool1", "cool2", "cool3", "bigCool", "superCool"})
            EXPECT_EQ(Find(name).IsActive(), word && name == word) << name << " after " << cascades;
    }
}

TEST_F(TurnTest, ScoresAreTruncatedAndReportedOnceAFrame) {
    ItemScoreConfig table;
    table.SetItemScores({{Match1, 25}, {Bomb1, 70}});
    GameScorer scorer(table);
    std::vector<std::pair<int, int>> reports;
    scorer.OnGameScoreChanged.Subscribe(&Driver(), [&](int before, int now) { reports.emplace_back(before, now); });
    // Match1 one step into a cascade pays 25 * 1.5 = 37.5, cut to 37. Match2 is not in the table
    // and pays the default 10, which makes 47. The second Update has nothing new to report.
    scorer.HandleItemScore(Match1, 1);
    scorer.HandleItemScore(Match2, 0);
    scorer.Update();
    scorer.Update();
    scorer.CalculateBreakBonusScore(4, 2);
    scorer.Update();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 47}, {47, 47 + 140 + 5200}}));
}

TEST_F(TurnTest, ANewScoreTableCountsFromTheNextLookup) {
    ItemScoreConfig table;
    table.SetItemScores({{Match1, 25}});
    EXPECT_EQ(table.GetItemScore(Match1), 25);
    EXPECT_EQ(table.GetItemScore(Match2), 10);
    table.SetItemScores({{Match2, 40}});
    EXPECT_EQ(table.GetItemScore(Match1), 10);
    EXPECT_EQ(table.GetItemScore(Match2), 40);
}

TEST_F(TurnTest, OnlySomeSwapsOfSpecialsAreCountedAsReactions) {
    Start({"H1 V2 3 # H6"}, {.spawners = false});
    Swap({0, 0}, {0, 1});
    EXPECT_EQ(Facade().InstantiateStatisticsData().reactCounter,
              (EliminateStatisticsData::Counter{{ToInt(EliminateReactType::cross), 1}}));

    Start({"V1 2 3 # H6"}, {.spawners = false});
    Swap({0, 0}, {0, 1});
    EXPECT_EQ(Moves(), 19);
    EXPECT_TRUE(Facade().InstantiateStatisticsData().reactCounter.empty());
}

TEST_F(TurnTest, AHintWigglesAfterFiveSecondsUntilTheNextTouch) {
    Start({"1 2 1", "3 1 4"});
    const auto piece = Item({0, 1});
    StepSeconds(4.8f);
    EXPECT_EQ(piece->GetWaveTransform()->LocalPosition(), Vec2(0));
    // Now 5.3 seconds have passed. The piece is the lower 1, and it leans up towards the cell
    // where it would complete the top row.
    StepSeconds(0.5f);
    EXPECT_GT(piece->GetWaveTransform()->LocalPosition().y, 0.1f);
    Tap({540, 1420});
    EXPECT_EQ(piece->GetWaveTransform()->LocalPosition(), Vec2(0));
    EXPECT_EQ(piece->GetWaveTransform()->LocalScale(), Vec2(1));
}

TEST_F(TurnTest, ABoardWithoutAMoveIsReshuffledForFree) {
    Start({"1 2 3 4", "3 4 5 1", "5 1 2 3", "2 3 4 5"});
    EXPECT_EQ(Driver().RefreshCount(), 1);
    EXPECT_TRUE(Driver().Rules().FindMostHint());
    EXPECT_EQ(Moves(), 20);
    EXPECT_EQ(FindFaultsOfBoard(), "");
}

TEST_F(TurnTest, APieceThatADevilAngelUncoversMayMatch) {
    int matches = 0;
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::Seed(seed);
        // The cover on the first 1 keeps the three 1s from matching at the start. Where it goes
        // may differ by seed, so one match in five runs is enough; two cells left empty show that
        // it happened.
        Start({"1+DevilAngel 1 1 2 3 4 5 H6 2"}, {.spawners = false});
        Driver().Reactions().DevilAngelMove(Item({0, 0}, EliminateLayer::Top));
        Settle();
        EXPECT_EQ(FindFaultsOfBoard(), "");
        matches += !Item({0, 0}) && !Item({0, 1});
    }
    EXPECT_GT(matches, 0);
}

TEST_F(TurnTest, AHiddenItemAppearsOnce) {
    auto level = DrawLevel(small, {.spawners = false});
    // Both entries name the same cell. The later one counts, and the 6 must not follow once the 5
    // is gone.
    level.pages[0].hideDatas = {{{1, 0, {Match6}}, {1, 0, {Match5}}}};
    Start(level);
    Swap({0, 1}, {1, 1});
    EXPECT_EQ(KindAt({1, 0}), Match5);
    UseBooster(PropType::Hammer, {1, 0});
    EXPECT_EQ(KindAt({1, 0}), None);
}

class MagicChargeTest : public BoardTest {
protected:
    void StartWithNeed(int need) {
        auto level = DrawLevel({"1 1 2 1 # 2", "3 4 1 5 # H6"}, {.spawners = false});
        level.magicChargeData = EliminateMagicChargeData{need, {Exchange}};
        Start(level);
    }

    // Reports four matched items straight to the meter, without a match on the board, and waits
    // until the 16 points have arrived.
    static void Charge() {
        Driver().MagicCharge().OnPropSynthetic({.matchItems = ItemList(4)}, *Driver().GetAllMatchItems().back());
        StepSeconds(3);
    }
};

TEST_F(MagicChargeTest, SpecialsFillTheMeterAndAFullMeterGrantsATool) {
    StartWithNeed(20);
    int created = 0;
    Facade().AddPropSyntheticEvent(
        [&](const EliminateSyntheticCounter& counter, Vec2) { created = counter.TotalCount(); });
    Swap({0, 2}, {1, 2});
    StepSeconds(3);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Driver().MagicCharge().CurrentMagicPoint(), 16);
    EXPECT_EQ(Driver().GetItemCount(Exchange), 0);
    const Vec2 point = Hud().MagicChargePoint()->LocalPosition();
    // 16 of 20 points are 288 degrees: past the left at 90, the top at 180 and the right at 270,
    // into the lower right quarter.
    EXPECT_TRUE(point.x > 0 && point.y < 0) << "four fifths of the way round, clockwise from the bottom";

    Charge();
    EXPECT_EQ(Driver().GetItemCount(Exchange), 1);
    // The two charges make 32 points for a need of 20; the 12 left over are not carried on.
    EXPECT_EQ(Driver().MagicCharge().CurrentMagicPoint(), 0);
}

TEST_F(MagicChargeTest, AMeterThatFoundNoRoomTriesAgain) {
    auto level = DrawLevel({"ObstacleOne H6"}, {.spawners = false});
    level.magicChargeData = EliminateMagicChargeData{10, {Exchange}};
    Start(level);
    Charge();
    EXPECT_TRUE(Logged("没有合适的格子"));
    // The meter is full with 16 of 10, but the obstacle leaves no cell for the tool, so the points
    // stay. Once the hammer has emptied the cell, the next charge succeeds.
    EXPECT_EQ(Driver().MagicCharge().CurrentMagicPoint(), 16);

    UseBooster(PropType::Hammer, {0, 0});
    Charge();
    EXPECT_EQ(KindAt({0, 0}), Exchange);
}

} // namespace

} // namespace EliminateModule::test
