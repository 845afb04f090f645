/*
 * Converts sample levels with the real commands, loads the written files and plays them on the
 * board, partly by fixed swaps and partly with a bot. It shows that a written level can be played,
 * beyond having the right data.
 */
#include "board/model/level/EliminateLevelCoverData.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/board/BoardTest.h"
#include "support/board/Bot.h"
#include "tools/LevelCommands.h"

#include <gmock/gmock.h>

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;

// Plays the files that the commands write, on the real board.
class PlayedLevels : public BoardTest {
protected:
    void StartWritten(const std::string& file) {
        Start(EliminateLevelCoverData::ToCoverData(Files::ReadText(folder / file)).value().SubLevelFor(0));
    }

    const std::string samples = SourceFolder() + "/tests/tools";
    TempFolder folder;
};

TEST_F(PlayedLevels, EverySectionPlaysAsDrawn) {
    // Kept in a folder of its own, because the output is also called 3.txt and would otherwise
    // overwrite its source.
    Files::WriteText(folder / "source/3.txt", Files::ReadText(samples + "/every_section.txt"));
    ASSERT_TRUE(LevelCommands::Convert({folder / "source/3.txt"}, folder.Path(), ""));
    StartWritten("3.txt");

    EXPECT_FALSE(Cell({8, 0}) || Cell({0, 4}));
    EXPECT_EQ(Moves(), 40);
    EXPECT_EQ(KindAt({3, 0}), Bomb3);
    EXPECT_EQ(KindAt({0, 3}), ObstacleTwo);
    EXPECT_EQ(KindAt({1, 0}, EliminateLayer::Bottom), Grass);
    EXPECT_EQ(Hud().TargetCount(DoughNut), 1);
    EXPECT_EQ(Hud().TargetCount(Letter), 1);
    EXPECT_EQ(Cell({5, 6})->ExistPortal().value().outterGrid, Cell({2, 3}));
    EXPECT_TRUE(Cell({3, 5})->ExistClapBoard(EliminateGridDirection::Left));

    ASSERT_TRUE(Driver().ShouldTutoral());
    const auto carried = Item({0, 2});
    // Refused by the lesson, so it costs no move. The swap of 6,3 and 7,3 is the one it asks for;
    // it takes a move and ends the lesson.
    Swap({4, 0}, {5, 0});
    EXPECT_EQ(Moves(), 40) << "the lesson allows only its own swap";
    Swap({6, 3}, {7, 3});
    EXPECT_EQ(Moves(), 39);
    EXPECT_FALSE(Driver().ShouldTutoral());
    EXPECT_EQ(carried->GetContainGrid(), Cell({0, 1})) << "a road runs towards its first cell";

    Bot bot;
    bool sawDoughNut = false;
    bot.onTurn = [&] {
        EXPECT_EQ(FindFaultsOfBoard(), "") << Join(Picture(), "\n");
        // At most one may be on the board at any turn. The flag remembers a sighting, since the
        // item may be gone when the game ends.
        EXPECT_LE(Driver().GetItemCount(DoughNut), 1);
        sawDoughNut |= Driver().GetItemCount(DoughNut) == 1;
    };
    // Either end is fine, as the bot needn't win; the grass left must still have dropped below its
    // starting 75.
    EXPECT_THAT(bot.Play(), testing::AnyOf(Outcome::Won, Outcome::Lost));
    EXPECT_TRUE(sawDoughNut);
    EXPECT_LT(Hud().TargetCount(Grass), 75);
}

TEST_F(PlayedLevels, AnOlderLevelIsWon) {
    ASSERT_TRUE(LevelCommands::FromJson(samples, folder.Path()));
    StartWritten("7.txt");
    EXPECT_EQ(KindAt({0, 2}), Match2);
    EXPECT_EQ(Bot().Play(), Outcome::Won);
    // The win may be recorded some steps after the bot has finished, and wins[0] can't be read
    // before that.
    ASSERT_TRUE(StepUntil([&] { return !wins.empty(); }));
    EXPECT_EQ(wins[0].LevelMovesUsed, 1);
    EXPECT_GE(wins[0].GetItemEliminateCount(ToInt(Match1)), 3);
}

} // namespace
} // namespace EliminateModule::test
