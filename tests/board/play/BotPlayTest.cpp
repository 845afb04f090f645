/*
 * Plays whole games on the feature boards, once with a bot that takes proper turns and once with
 * random gestures, and checks that the board stays in order. The global random source is seeded
 * before a board starts, so a failing seed can be played again. The last test relies on the same
 * property and compares two complete games turn by turn.
 */
#include "board/play/EliminateInteraction.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "support/board/BoardTest.h"
#include "support/board/Bot.h"
#include "support/board/FeatureBoards.h"

#include <cstdlib>

namespace EliminateModule::test {
namespace {

using namespace engine;

// BOARD_SEEDS=50 makes a longer run of it.
int SeedCount() {
    // An unset variable or text that is no number gives 3. With 0 or less the loops run no game at
    // all.
    const char* wanted = std::getenv("BOARD_SEEDS");
    return ParseInt(wanted ? wanted : "").value_or(3);
}

class BotPlayTest : public BoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotPlayTest, EveryBoardComesToRestInOrderAndEnds) {
    for (int seed = 1; seed <= SeedCount() && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        Start(FeatureBoards()[GetParam()].level);
        Bot bot(seed);
        bot.skipsBonus = seed % 3 == 0;
        bot.onTurn = [] {
            EXPECT_EQ(FindFaultsOfBoard(), "") << Join(Picture(), "\n");
            // These boards' spawners always have a colour to give.
            for (const auto& grid : Driver().GetCurrentGrids())
                EXPECT_FALSE(grid->ExistSpawner() && grid->CanFallTo(EliminateLayer::Middle)) << Join(Picture(), "\n");
        };

        Outcome outcome = bot.Play();
        // A first loss is continued once, so a game may end in a win or in a second loss. The loss
        // has to be reported before the game can be continued.
        if (outcome == Outcome::Lost && StepUntil([&] { return !losses.empty(); }, 5)) {
            Facade().ContinueAfterFailled(5, {{PrePropType::Bomb}, {}, false});
            outcome = bot.Play();
        }
        ASSERT_NE(outcome, Outcome::Stuck) << Join(Picture(), "\n") << "\n" << FindFaultsOfBoard();
        EXPECT_TRUE(StepUntil([&] { return !wins.empty() || losses.size() == 2; }, 30));
    }
}

// An impatient player, who does not wait for anything to finish.
TEST_P(BotPlayTest, WildInputLeavesASoundBoard) {
    for (int seed = 1; seed <= SeedCount() && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        auto level = FeatureBoards()[GetParam()].level;
        // Both numbers are raised on a copy of the level, so that the game is not over before the
        // gestures are.
        level.countDown = 99;
        level.targets.back().Count = 999;
        Start(level);
        RandomStream random(seed);
        for (int gesture = 0; gesture < 150; ++gesture) {
            // Braces fix the order of evaluation, so the row is drawn before the column and a seed
            // gives the same gestures with any compiler.
            const GridPlace place{random.Range(0, 9), random.Range(0, 9)};
            switch (random.Range(0, 16)) {
            case 0: TapBooster(static_cast<PropType>(random.Range(0, 3))); break;
            case 1: DoubleTapCell(place); break;
            case 2:
            case 3:
            case 4: TapCell(place); break;
            case 5: StepSeconds(0.5f); break;
            default: DragCell(place, place + StepOf(GRID_DIRECTIONS[random.Range(0, 4)]));
            }
            if (gesture % 50 == 0)
                Facade().SetLevelProps({{PrePropType::Bomb, PrePropType::Line, PrePropType::Exchange}, {}, false});
        }
        Settle();
        EXPECT_EQ(FindFaultsOfBoard(), "") << Join(Picture(), "\n");
        EXPECT_TRUE(Driver().Interaction().IsOpen());
    }
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Features, BotPlayTest, ::testing::Range(0, static_cast<int>(FeatureBoards().size())),
                         [](const auto& info) { return FeatureBoards()[info.param].name; });

TEST_F(BoardTest, OneSeedAndOneInputScriptGiveTheSameGameTwice) {
    const auto play = [&](std::uint64_t seed) {
        auto options = HeadlessOptions();
        options.seed = seed;
        Launch(options);
        SetUpBoard(resources);
        setup.CollectionInfo = {.MissionId = 1, .Total = 20, .Weight = 30, .Most = 5, .Amount = 3};
        Start(FeatureBoards().back().level);
        std::vector<std::string> story;
        // The bot's own seed stays fixed, so a different story can come only from the engine's
        // seed.
        Bot bot(7);
        bot.onTurn = [&] { story.push_back(Format("{} {} {}", Time::Frame(), Score(), Join(Picture(), "/"))); };
        bot.Play();
        // Records the final state too, after the last turn has been played out.
        bot.onTurn();
        return story;
    };
    const auto first = play(5);
    EXPECT_GT(first.size(), 4u);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

} // namespace

} // namespace EliminateModule::test
