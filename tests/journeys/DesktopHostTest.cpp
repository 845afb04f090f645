/*
 * Plays the game on a DesktopHost, so that a purchase, a video or an exit brings up a dialog which
 * the test answers. The fixture sets the host first and then launches at level 6, because the
 * launch is what puts the host to use. Each test then raises a dialog and checks what became of it
 * in the coins, lives, texts, log or quit request.
 */
#include "app/host/DesktopHost.h"

#include "economy/lives/PlayerLifeService.h"
#include "engine/ui/Canvas.h"
#include "support/FullDisk.h"
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

class DesktopHostTest : public ShoppingTest {
protected:
    DesktopHostTest() {
        otherHost = std::make_shared<DesktopHost>();
        LaunchAtHome(6);
    }
    void Answer(std::string_view button) {
        // Half a second lets the dialog settle before the tap, and two frames let the answer reach
        // the game before the caller checks it.
        StepSeconds(0.5f);
        Tap(button);
        StepFrames(2);
    }
};

TEST_F(DesktopHostTest, APurchaseIsConfirmedOrCancelledAndNamesWhatArrives) {
    OpenShop();
    TapInShop("10001");
    // Comes without the wait that Answer makes, so it must not count as a yes: the dialog still
    // has to be there to read, and the coins still 900.
    engine::test::Tap(Canvas::ScreenCenterOf(*Find("Yes"))); // the rest of a double click
    EXPECT_EQ(TextOf("Stage/Name"), "2000 coins") << "the first coin pack comes twice";
    EXPECT_EQ(TextOf("Stage/Price"), "$ 0.99");
    Answer("No");
    EXPECT_EQ(Coins(), 900);

    // A cancelled purchase must not use up the first-time doubling: this one still brings 2000,
    // and the dialog after it offers 1000.
    TapInShop("10001");
    Answer("Yes");
    EXPECT_EQ(CollectRewards(), Texts{"coins_1 2000"});
    EXPECT_TRUE(Logged("Host: trackEvents(\"shoppurchase\""));
    EXPECT_FALSE(Logged("desktop-token"));

    TapInShop("10001");
    EXPECT_EQ(TextOf("Stage/Name"), "1000 coins");
    Answer("No");
}

TEST_F(DesktopHostTest, AVideoHoldsTheGameAndRewardsOnlyWhenWatchedToItsEnd) {
    Game().PlayerLifeService().SetLife(1);
    Game().OpenLifeWindow(LifeWindowOpenChannel::MainMenu);
    Tap("Video/Button");
    const std::string timer = TextOf("Timer/Time");
    StepSeconds(2);
    EXPECT_EQ(TextOf("Timer/Time"), timer);
    EXPECT_FALSE(CanTap(Find("Refill/Button")));
    Answer("No");
    // Time enough for a late reward to show up, had the broken-off video left one on its way.
    StepSeconds(3);
    EXPECT_EQ(Lives(), 1);

    Tap("Video/Button");
    EXPECT_EQ(CollectRewards(), Texts{"heart 1"});
    EXPECT_EQ(Lives(), 2);
}

TEST_F(DesktopHostTest, TheBackKeyAsksBeforeQuitting) {
    PressKey(Key::Back);
    StepSeconds(0.5f);
    EXPECT_TRUE(Find("Yes"));
    PressKey(Key::Back);
    StepFrames(2);
    EXPECT_FALSE(Find("Yes")) << "the key that closes the dialog must not open it again";
    EXPECT_FALSE(Application::Current().IsQuitRequested());

    PressKey(Key::Back);
    Answer("Yes");
    EXPECT_TRUE(Application::Current().IsQuitRequested());
    EXPECT_TRUE(Logged("userexit"));
}

TEST_F(DesktopHostTest, TheExitPageSaysTheProgressIsSavedOnlyWhileItIs) {
    const auto noteOnLeaving = [this] {
        PressKey(Key::Back);
        StepSeconds(0.5f);
        const std::string note = TextOf("Panel/Note");
        PressKey(Key::Back);
        StepFrames(2);
        return note;
    };
    EXPECT_EQ(noteOnLeaving(), "Your progress is saved. The orchard will wait for you.");

    ExpectError("progress is not being saved");
    {
        const engine::test::FullDisk full;
        Game().PlayerLifeService().SetLife(3);
        StepFrames(1);
        EXPECT_EQ(noteOnLeaving(), "Your latest progress isn't saved yet: the game tries again as it closes.");
    }
    StepFrames(1);
    EXPECT_EQ(noteOnLeaving(), "Your progress is saved. The orchard will wait for you.") << "once there is room";
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
