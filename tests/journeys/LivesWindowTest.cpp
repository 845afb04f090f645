/*
 * Opens the lives window, either straight away with a chosen number of lives or by playing a level
 * without any, and takes its offers for coins, a video or money. Each test checks both what the
 * window shows and what the player then owns. The coins, the clock and the host's answers are set
 * by the tests, so the exact amounts and times are known.
 */
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "screens/lives/LifeViewModel.h"
#include "screens/lives/LifeWindow.h"
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

class LivesWindowTest : public ShoppingTest {
protected:
    LivesWindowTest() { LaunchAtHome(6); }
    void Open(int lives) {
        // The lives are set before the window opens, so the first state that the callback records
        // belongs to this number.
        Game().PlayerLifeService().SetLife(lives);
        Game().OpenLifeWindow(LifeWindowOpenChannel::MainMenu,
                              [this](const auto& change) { states.push_back(change.NewState); });
        WaitFor<LifeWindow>();
    }
    // Which of the three offers can be taken.
    static std::string Offers() {
        std::string open;
        // The names come out in this fixed order, each with a space after it, so a lone last offer
        // reads "Infinite " and none at all reads "".
        for (const std::string offer : {"Refill", "Video", "Infinite"})
            open += CanTap(Find(offer + "/Button")) ? offer + " " : "";
        return open;
    }

    std::vector<LifeState> states;
};

TEST_F(LivesWindowTest, PlayWithoutALifeLeadsToARefillAndThenIntoTheLevel) {
    Game().PlayerLifeService().SetLife(0);
    TapLevel(6);
    WaitForWindow("LevelWindow");
    Tap("Play");
    WaitFor<LifeWindow>();
    EXPECT_EQ(TextOf("Lives"), "0");

    // Enough for two refills at 900: had the second tap paid as well, no coins would be left
    // instead of 900.
    Game().KnapsackService().SetItemCount(KnapItemType::Coin, 1800);
    const Vec2 refill = Canvas::ScreenCenterOf(*Find("Refill/Button"));
    engine::test::Tap(refill);
    engine::test::Tap(refill);
    EXPECT_EQ(CollectRewards(), Texts{"heart 5"});
    EXPECT_EQ(Coins(), 900) << "a double click pays once";
    EXPECT_EQ(Lives(), 5);

    WaitForWindow("LevelWindow");
    Tap("Play");
    WaitForBoard();
}

TEST_F(LivesWindowTest, WithTooFewCoinsTheShopOpensAndTheRefillWorksAfterwards) {
    // One coin short of the price. The purchase in the shop then adds 2000, which makes 2899.
    Game().KnapsackService().SetItemCount(KnapItemType::Coin, 899);
    Open(4);
    Tap("Refill/Button");
    WaitUntil("the shop", [] { return Game().IsBankViewActivated(); });
    EXPECT_EQ(Coins(), 899);
    TapInShop("10001");
    CollectRewards();
    CloseShop();

    EXPECT_EQ(TextOf("Coins"), "2899");
    Tap("Refill/Button");
    CollectRewards();
    EXPECT_EQ(FrontWindow(), "LifeWindow");
    EXPECT_EQ(TextOf("Time"), "Full");
    EXPECT_EQ(states, (std::vector{LifeState::NoEmptyNoMax, LifeState::Max}));
    EXPECT_EQ(Offers(), "Infinite ");
}

TEST_F(LivesWindowTest, ItFollowsTheTimerAndAVideoGivesOneLife) {
    Open(2);
    EXPECT_EQ(TextOf("Time"), "12:00");
    EXPECT_EQ(Offers(), "Refill Video Infinite ");
    Clock::Set(Clock::Now().AddMinutes(12));
    StepSeconds(1);
    EXPECT_EQ(TextOf("Lives"), "3");
    EXPECT_EQ(host->TimesCounted("2_addlife_video_button_imp"), 1);

    Tap("Video/Button");
    host->video = ScriptedHost::Video::None;
    EXPECT_EQ(CollectRewards(), Texts{"heart 1"});
    EXPECT_EQ(TextOf("Lives"), "4");
    EXPECT_EQ(Offers(), "Refill Infinite ");

    Tap("Close");
    // Had the window still listened, this reward would have raised the lives from 4 to 5.
    host->PlayVideo("lifeReward");
    StepFrames();
    EXPECT_EQ(Lives(), 4) << "a window that is closing doesn't listen";
}

TEST_F(LivesWindowTest, InfiniteLivesAreBoughtForMoney) {
    Open(1);
    host->PostMessage({.ID = 601}); // an answer without a record
    Tap("Infinite/Button");
    EXPECT_EQ(CollectRewards(), Texts{"heart_infinite 2 h"});
    EXPECT_TRUE(Find("Endless"));
    StepSeconds(1);
    // The prefix accepts 01:59:50 to 01:59:59, so the seconds spent on collecting the reward don't
    // matter.
    EXPECT_TRUE(TextOf("Timer/Time").starts_with("01:59:5")) << TextOf("Timer/Time");
    EXPECT_EQ(Offers(), "Infinite ");
    EXPECT_EQ(host->TimesCounted("2_InfiniteLife_iap_pay_99"), 1);
    EXPECT_EQ(host->EventsOf("shoppurchase").front(),
              R"({"event_page":"private_gift","event_gotopage":"shop_purchase"})");
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
