// From an empty save through the last level. SOAK_LEVELS ends it sooner, and SOAK_SEED makes it another player.
#include "soak/SoakTest.h"

#include <iostream>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using Campaign = SoakTest;

constexpr int MostLossesOnALevel = 100;

TEST_F(Campaign, IsPlayedToItsEnd) {
    Seed(SoakSize("SOAK_SEED", 1));
    settings.clear(); // from the archive, as a player has it
    Launch();
    const int lastLevel = SoakSize("SOAK_LEVELS", Game().MaxLevel());
    int restarts = 0;
    for (int level = 1; level <= lastLevel; ++level) {
        const int lossesBefore = losses;
        const auto isWon = [&] { return Prefs().GetLevelWinTimes(level) > 0; };
        while (!isWon()) {
            // Breaks come at any step: on a result, amid the pop-ups, on the way into a level.
            const bool takesBreak = Chance(25);
            int stepsLeft = random.Range(0, 20);
            const int plays = wins + losses;
            PlayUntil([&] { return wins + losses > plays || (takesBreak && stepsLeft-- == 0); });
            ASSERT_FALSE(HasFailure()) << "on level " << level;
            ASSERT_LT(losses - lossesBefore, MostLossesOnALevel) << "on level " << level;
            if (!takesBreak)
                continue;
            const std::pair before(Game().CurPlayerLevel(), Coins());
            ComeBackAfter(TimeSpan::FromHours(OneOf(std::array{0, 1, 9, 24, 80})));
            ASSERT_EQ(std::pair(Game().CurPlayerLevel(), Coins()), before);
            ++seed; // or each launch would deal the same boards
            ++restarts;
        }
    }
    const int plays = wins + losses;
    PlayUntil([&] { return wins + losses > plays; }); // there is something to play after the end

    std::string windows;
    for (const auto& [window, taps] : tapsByWindow)
        windows += Format(" {} {}", window, taps);
    std::cout << Format("soak: {} levels in {} wins, {} losses and {} restarts; taps in{}\n", lastLevel, wins, losses,
                        restarts, windows);
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
