/*
 * Takes levels through loading, the opening prompt, play and closing, and checks what listeners
 * hear at each stage. `ShowGame` reports progress and a final state through its callbacks; the
 * start event follows once frames have been stepped, and input opens after that if boosters have
 * to be placed. Several tests compare the number of components before and after a level, to show
 * that a closed or refused level leaves nothing that could disturb the next one.
 */
#include "board/model/cells/EliminatePage.h"
#include "board/play/EliminateInteraction.h"
#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "support/board/BoardTest.h"
#include "support/board/FeatureBoards.h"

#include <algorithm>

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;

// Swapping (0, 1) and (1, 1) clears the top row. The line in the corner keeps the board from being out of moves.
const Drawing SMALL{"1 2 1 # #", "3 1 4 # H6"};

class LevelStartTest : public BoardTest {
protected:
    // Counts components in the driver's whole tree, so something left behind shows up even when no
    // other check would notice it.
    static std::size_t ObjectCount() { return Driver().Owner().GetAllInChildren<Component>().size(); }
};

TEST_F(LevelStartTest, ProgressRisesToOneThenOkThenTheStartEvent) {
    std::vector<std::string> events;
    std::vector<float> progress;
    InstallLevel(900, DrawLevel(RandomBoard()));
    Facade().AddGameStartEvent([&](int level) { events.push_back(Format("start {}", level)); });
    Facade().ShowGame(
        900, 0, [&](const EliminateGameLoadInfo& info) { progress.push_back(info.Process()); },
        [&](const EliminateGameLoadInfo& info) { events.emplace_back(EnumName(info.LoadingState())); });
    StepSeconds(3);
    // The order matters: a listener of the start event may count on the load having been reported
    // as OK.
    EXPECT_EQ(events, (std::vector<std::string>{"OK", "start 900"}));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_LT(progress.front(), 0.1f);
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(LevelStartTest, ChosenBoostersArriveAQuarterSecondAfterThePromptWhileInputWaits) {
    setup.EliminatePrePropData = {{PrePropType::Bomb, PrePropType::Exchange}, {}, false};
    Load(DrawLevel(RandomBoard()));
    SkipPrompt();
    // The two checks at 0.2 and 0.3 seconds bracket the quarter second. Each booster takes the
    // place of a plain piece, so 81 becomes 81 - 2 = 79, and input opens only once they are there.
    StepSeconds(0.2f);
    EXPECT_EQ(Driver().GetAllBaseMatchItems().size(), 81u);
    EXPECT_FALSE(Driver().Interaction().IsOpen());
    StepSeconds(0.1f);
    EXPECT_EQ(Driver().GetAllBaseMatchItems().size(), 79u);
    EXPECT_EQ(Driver().GetItemCount(Exchange), 1);
    EXPECT_TRUE(Driver().Interaction().IsOpen());
}

// The game charges for the boosters as the board places them, so the board tells it what it has placed, in that frame
// and once: a board without room for all of them places none.
TEST_F(LevelStartTest, TheStartTellsOnceWhatItHasPlaced) {
    using enum PrePropType;
    // With a single entry the draw has one possible outcome, which keeps the number of pieces
    // replaced predictable.
    const std::vector<PrePropRandomData> drawExchange{{.id = 1, .prePropType = 2, .probability = 1}};
    const struct {
        const char* board;
        EliminateLevelData level;
        std::vector<PrePropType> chosen;
        std::vector<PrePropType> placed;
        bool watchedPlaced;
    } cases[] = {
        {"with room", DrawLevel(RandomBoard()), {Bomb, Line}, {Bomb, Line}, true},
        {"with seven cells for eight", DrawLevel(SMALL), {Bomb, Bomb, Line, Line, Exchange, Exchange, Bomb}, {}, false},
    };
    for (const auto& [board, level, chosen, placed, watchedPlaced] : cases) {
        SCOPED_TRACE(board);
        // The `true` asks for one drawn booster on top of the chosen ones. The second case thus
        // needs 7 + 1 = 8 cells, and `SMALL` has seven.
        setup.EliminatePrePropData = {chosen, drawExchange, true};
        struct Told {
            int level;
            std::vector<PrePropType> placed;
            bool watched;
            std::size_t plainPieces;
        };
        std::vector<Told> told;
        // The number of plain pieces is taken inside the listener, because a count made after
        // stepping could not tell whether the report came in the frame of placing or later.
        Facade().AddPrePropsPlacedEvent([&](int level, const EliminatePrePropData& record) {
            told.push_back(
                {level, record.SelectedPreProps(), record.IsWatch(), Driver().GetAllBaseMatchItems().size()});
        });
        ASSERT_EQ(Load(level), LoadingState::OK);
        SkipPrompt();
        StepFrames(2);
        // Taken after the prompt but before the boosters arrive, as the base for the comparison
        // below. With room for all, the listener must see three fewer: two chosen and one drawn,
        // the bool counting as 1.
        const std::size_t plainPieces = Driver().GetAllBaseMatchItems().size();
        StepSeconds(2);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].level, setup.Level);
        EXPECT_EQ(told[0].placed, placed);
        EXPECT_EQ(told[0].watched, watchedPlaced);
        EXPECT_EQ(told[0].plainPieces, plainPieces - placed.size() - watchedPlaced) << "told in the frame of placing";
        // A level that is still showing would make the next `ShowGame` answer that one is already
        // running.
        Facade().Close();
    }
}

TEST_F(LevelStartTest, ALevelThatCannotBeBuiltIsReportedAndLeavesNothingBehind) {
    ExpectError("");
    Start(SMALL);
    Facade().Close();
    // The baseline is taken after one level has come and gone, so whatever the driver keeps from a
    // first level is already in it.
    const std::size_t closed = ObjectCount();

    auto windy = DrawLevel(RandomBoard());
    AddWind(windy, EliminateGridDirection::Left, 5);
    auto narrowWind = windy;
    // A wind row of three cells is too short for the board it blows over. The other two levels
    // fail on the wind's missing resource and on having four targets.
    narrowWind.pages[0].wind.H0.resize(3);
    resources.missing = {"e_wind"};
    const auto fourTargets = DrawLevel(SMALL, {.targets = {{Match1, 1}, {Match2, 1}, {Match3, 1}, {Match4, 1}}});
    for (const auto& level : {windy, narrowWind, fourTargets}) {
        EXPECT_EQ(Load(level), LoadingState::LEVEL_DATA_ERROR);
        EXPECT_FALSE(Driver().IsGameShowing());
        EXPECT_EQ(ObjectCount(), closed);
    }

    Assets::Override(Format("{}901.txt", EliminateConst::LEVEL_PREPATH), "this is no level at all");
    for (const int number : {901, 902}) {
        auto state = LoadingState::LOADING;
        // No frame is stepped before the check, so the error has to arrive during the call itself.
        // 901 holds text that does not parse, and 902 is not installed by this test.
        Facade().ShowGame(number, 0, {}, [&](const EliminateGameLoadInfo& info) { state = info.LoadingState(); });
        EXPECT_EQ(state, LoadingState::LEVEL_DATA_ERROR);
    }
    // The wind resource is still missing here, but a level without wind does not ask for it.
    EXPECT_EQ(Load(DrawLevel(SMALL)), LoadingState::OK);
}

TEST_F(LevelStartTest, ARefusedStartAndAPreviewLeaveTheRunningLevelAlone) {
    Start(SMALL, {.moves = 7, .targets = {{Match1, 9}, {Match2, 4}}, .spawners = false});
    InstallLevel(901, DrawLevel(SMALL, {.moves = 30, .targets = {{Match5, 50}}}));

    auto state = LoadingState::LOADING;
    Facade().ShowGame({.Level = 901, .MuteSound = true}, {}, [&](const auto& info) { state = info.LoadingState(); });
    EXPECT_EQ(state, LoadingState::AREADY_SHOWING);
    // The refused setup asked for silence. Had any of it been taken over before the refusal, the
    // running level would have gone mute.
    EXPECT_FALSE(Driver().MuteSound());

    std::vector<Sprite> icons;
    std::vector<int> counts;
    ASSERT_TRUE(Facade().GetPreShowInfo(901, 0, icons, counts));
    EXPECT_EQ(counts, std::vector{50});
    EXPECT_EQ(icons.at(0).Name(), "fruit_blue");

    // A move after the refusal and the preview shows that the counters still belong to level 900:
    // one of 7 moves used, and 9 - 3 = 6 of the first target still to collect.
    Swap({0, 1}, {1, 1});
    const auto result = Facade().InstantiateStatisticsData();
    EXPECT_EQ(result.Level, 900);
    EXPECT_EQ(result.LevelMoves, 7);
    EXPECT_EQ(result.LevelMovesUsed, 1);
    EXPECT_EQ(result.GetItemEliminateCount(ToInt(Match1)), 3);
    ASSERT_EQ(result.TargetCollectInfos.size(), 2u);
    EXPECT_EQ(result.TargetCollectInfos[0].TotalCount, 9);
    EXPECT_EQ(result.TargetCollectInfos[0].Count, 6);
    EXPECT_FALSE(Find("Star1").Find("On")->IsActive());
}

TEST_F(LevelStartTest, TheBackKeyOnlyCountsWhileALevelIsPlayed) {
    int heard = 0;
    Facade().AddBackButtonClickEvent([&](const EliminateStatisticsData&) { ++heard; });
    Facade().BackButtonClickWithTargetInfo();
    EXPECT_THROW(Facade().InstantiateStatisticsData(), Error);

    InstallLevel(900, DrawLevel(SMALL));
    // No frame has been stepped when the key is pressed next, so the level is still loading and
    // the press must not count. Of the four presses in this test, only the one after two seconds
    // of stepping is heard.
    Facade().ShowGame(setup, {}, {});
    Facade().BackButtonClickWithTargetInfo();
    EXPECT_EQ(heard, 0);
    StepSeconds(2);
    Facade().BackButtonClickWithTargetInfo();
    Facade().Close();
    Facade().BackButtonClickWithTargetInfo();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(Facade().AddSteps(5));
    EXPECT_FALSE(Facade().IsNormalGameState());
}

// One script runs through loading, the prompt, a move, and then a win with bonus time or a loss.
TEST_F(LevelStartTest, ClosingAtAnyMomentGivesACleanNextLevel) {
    setup.EliminatePrePropData.emplace();
    Start(SMALL);
    Facade().Close();
    const std::size_t closed = ObjectCount();

    for (const int wanted : {3, 99})
        for (int frames = 0; frames < 400; frames += 23) {
            SCOPED_TRACE(Format("{} wanted, closed after {} frames", wanted, frames));
            // Three wanted gives a win with two of three moves to spare, hence bonus time. 99
            // cannot be reached, so the single move ends in a loss.
            InstallLevel(900, DrawLevel(SMALL, {.moves = wanted == 3 ? 3 : 1, .targets = {{Match1, wanted}}}));
            Facade().ShowGame(setup, {}, {});
            for (int frame = 0; frame < frames; ++frame) {
                StepFrames();
                if (frame == 50)
                    SkipPrompt();
                if (frame == 75)
                    DragCell({0, 1}, {1, 1});
            }
            Facade().Close();
            ASSERT_EQ(ObjectCount(), closed);

            Start(SMALL, {.targets = {{Match1, 3}}, .spawners = false});
            // A loss for want of moves is reported a second after it happens. Waiting longer than
            // that lets a report left over from the closed level show itself.
            StepSeconds(1.5f);
            ASSERT_TRUE(wins.empty() && losses.empty());
            ASSERT_TRUE(Facade().IsNormalGameState());
            Swap({0, 1}, {1, 1});
            Tap({540, 100});
            ASSERT_EQ(wins.size(), 1u);
            Facade().Close();
        }
}

TEST_F(LevelStartTest, ListenersMayRetryFromInsideTheDriversStep) {
    int starts = 0;
    Facade().AddGameStartEvent([&](int) { ++starts; });
    // Takes any arguments, so it fits the event whatever it passes. The tap below brings the win
    // report, and with it this call, while the driver is still at work on the level it replaces.
    const auto retry = [&](auto&&...) { Facade().Retry(setup, {}, {}); };
    Facade().AddGameWinnedEvent(retry);
    Start(SMALL, {.targets = {{Match1, 3}}});
    Swap({0, 1}, {1, 1});
    Tap({540, 100});
    EXPECT_TRUE(StepUntil([&] { return starts == 2; }));
    // The full 20 moves show that the level was loaded afresh and not carried on after the swap.
    EXPECT_EQ(Moves(), 20);

    // Here the listener closes the level in the middle of the step that found the board stuck. The
    // loss that would have followed must then not be reported.
    Facade().AddRefreshTooManyEvent([&] { Facade().Close(); });
    Start({"1 2"});
    StepSeconds(2);
    EXPECT_FALSE(Driver().IsGameShowing());
    EXPECT_TRUE(losses.empty());
}

TEST_F(LevelStartTest, CollectiblesArePlacedAndCounted) {
    // The board has six coloured pieces and six collectibles are asked for, so any three cleared
    // pieces bring in three. With fewer, the count would hang on the draw.
    setup.CollectionInfo = {.MissionId = 4, .Total = 6, .Most = 6, .Amount = 9};
    Start(SMALL, {.spawners = false});
    Swap({0, 1}, {1, 1});
    const auto counter = Facade().InstantiateStatisticsData().CollectionCounter;
    EXPECT_EQ(counter.MissionId, 4);
    EXPECT_EQ(counter.Count, 3);
}

} // namespace

} // namespace EliminateModule::test
