#include "support/board/Bot.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using EliminateModule::test::Bot;
using EliminateModule::test::Outcome;

// The README's strip is made of these pictures.
class Gallery : public GameTest {
protected:
    void Take(const std::string& name) {
        ExpectTextsFit();
        Screenshot("gallery/" + name);
    }
};

TEST_F(Gallery, FromTheMapIntoALevelAndOutAsAWinner) {
    LaunchAtHome(50);
    TapLevel(34);
    WaitForWindow("LevelWindow");
    StepSeconds(0.5f);
    Take("2-panel");
    GoHome();
    Take("1-map");

    // Won for real, so that the window shows what a player sees: every target ticked, the bonus counted.
    EnterLevel(34);
    Bot bot;
    bot.carelessness = 0;
    bot.PlayOneMove();
    StepSeconds(0.35f);
    Take("3-cakes");
    ASSERT_EQ(bot.Play(), Outcome::Won) << "the strip wants level 34 won; give the bot another seed";
    WaitForWindow("SuccessWindow", 60);
    StepSeconds(2.5f);
    Take("5-won");

    GoHome();
    EnterLevel(40);
    Take("4-keep");
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
