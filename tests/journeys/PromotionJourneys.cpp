// Each promotion, from the way the player meets it to its reward, over restarts and from one day to the next.
#include "activities/bonus/SevenDailyBonusService.h"
#include "activities/lottery/LotteryService.h"
#include "activities/offer/OnSaleService.h"
#include "activities/rush/RushLevelService.h"
#include "activities/starbox/StarBoxService.h"
#include "board/play/Eliminate.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/config/SpriteData.h"
#include "support/game/ActivityTest.h"

#include <gmock/gmock.h>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using PromotionJourney = DesktopActivityTest;

TEST_F(PromotionJourney, AStreakEarnsBoostersSurvivesAReplayAndEndsWithAnAbandonedLevel) {
    // Asks the game for the service at each call, because a reference kept from before a Restart
    // would belong to the run that has ended.
    const auto rush = []() -> RushLevelService& { return Game().RushLevelService(); };
    LaunchAtHome(26);
    PlayAndWin(26);
    Reach("RushIntroduceWindow");
    EXPECT_TRUE(TextOf("Timer").starts_with("23:59:")) << TextOf("Timer");
    EXPECT_TRUE(Find("Level1/Current"));
    GoHome();

    TapLevel(26);
    WaitForWindow("LevelWindow");
    EXPECT_TRUE(Find("RushRewardTips"));
    Tap("PlaySmall");
    // The box has to be seen before its absence means anything: without this first wait, the next
    // one could pass before the box had appeared.
    WaitUntil("the gift box", [] { return static_cast<bool>(Find("anim_rushgiftbox")); });
    WaitUntil("the board", [] { return !Find("anim_rushgiftbox") && Game().IsNormalGameState(); });
    WinLevel();
    WaitForWindow("SuccessWindow", 120);
    // The count is read only after a restart, so it must have been saved when the level was won.
    Restart();
    EXPECT_EQ(rush().ContinueRushCount(), 1) << "a won replay is no give-up";

    GoHome();
    // Leaving level 27 unfinished sets the count from 1 back to 0, but the activity itself stays
    // open.
    EnterLevel(27);
    Restart();
    EXPECT_TRUE(rush().IsOpening());
    EXPECT_EQ(rush().ContinueRushCount(), 0);

    // The first day ends the run and leads to the cool-down, the second makes the window due
    // again.
    Restart(TimeSpan::FromDays(1));
    EXPECT_EQ(rush().State(), ActivityState::CoolDown);
    Restart(TimeSpan::FromDays(1));
    EXPECT_TRUE(rush().ShouldOpenWindow());
}

TEST_F(PromotionJourney, TheStreakWindowOpenedFromItsEntryMarksTheRunsLevelAndContinuesToTheNextLevel) {
    LaunchAtHome(26);
    PlayAndWin(26);
    GoHome();
    Tap("RushEntry");
    WaitForWindow("RushIntroduceWindow");
    EXPECT_TRUE(Find("Level1/Current"));
    EXPECT_FALSE(Find("Level2/Current"));
    Tap("Continue");
    WaitForWindow("LevelWindow");
    EXPECT_EQ(TextOf("Title"), "Level 27");
}

TEST_F(PromotionJourney, TheWheelStopsOnThePrizeThatItGrants) {
    LaunchAtHome(20);
    Tap("LotteryEntry");
    WaitForWindow("LotteryWindow");
    // The names of the slots that won. Twelve spins must reach at least four different ones, so a
    // dial that favours a single slot fails even if it pays correctly.
    std::set<std::string> seen;
    for (int spin = 0; spin < 12; ++spin) {
        // The coins are set before the listener subscribes. Otherwise this change would be
        // recorded too, and the list would not hold just the price and the prize.
        Game().KnapsackService().SetItemCount(KnapItemType::Coin, 300);
        std::vector<std::pair<KnapItemType, int>> changes;
        // Declared after `changes`, so it is destroyed before the list that its callback writes
        // to. Each spin has a listener and a list of its own.
        const Tracked listener;
        Game().KnapsackService().OnKnapItemChanged().Subscribe(
            &listener, [&](KnapItemType kind, int count, const auto&) { changes.emplace_back(kind, count); });
        Tap("Pay");
        EXPECT_FALSE(CanTap(Find("Close")));
        // The dial's motion is followed in order: first the pointer is pushed aside and the tick
        // is heard, then the axle swings back beyond the prize. Only after that is the reward
        // taken.
        WaitUntil("the pointer's tick", [] { return Find("Pointer")->LocalRotation() > 5 && Find("wheel_tick"); });
        WaitUntil("the swing past the prize", [] { return Find("Axle")->LocalRotation() < -5; });
        TakeReward();

        // The winning slot is found by geometry: once the dial has stopped, it is the one whose
        // prize lies highest. This ties the picture to the payment without asking the service
        // which slot it drew.
        const auto height = [](const Handle<Object>& slot) { return slot->Find("Prize")->Position().y; };
        const Handle<Object> top = std::ranges::max(Find("Dial")->Children(), {}, height);
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0], std::pair(KnapItemType::Coin, -300));
        const auto [kind, count] = changes[1];
        // An item's ID joins its kind and its count: a kind of 7 with a count of 1 gives 7000001,
        // and a kind of 1 with a count of 100 gives 1000100.
        const KnapsackItemRow* prize = Game().KnapsackItemData().GetItem(ToInt(kind) * 1'000'000 + count);
        EXPECT_EQ(top->GetInChildren<Text>()->GetText(), Format("x{}", count));
        EXPECT_EQ(top->GetInChildren<Image>()->GetSprite(), Game().SpriteData().GetSprite(prize->icon));
        seen.insert(top->Name());
    }
    EXPECT_GE(seen.size(), 4u);

    // One coin below the price of a spin, so the shop opens and nothing is taken.
    Game().KnapsackService().SetItemCount(KnapItemType::Coin, 299);
    Tap("Pay");
    WaitUntil("the shop", [] { return Game().IsBankViewActivated(); });
    EXPECT_EQ(Coins(), 299);
}

TEST_F(PromotionJourney, APaidSpinThatIsCutShortGivesItsPrizeOnceAtTheNextLaunch) {
    // With a single row in the table the draw has only one possible result, one hammer, so the
    // test can name the prize.
    LaunchAtHome(
        20, [](auto&) { UseTable("LotteryData", R"([{"ID": 1, "position": 1, "weights": 1, "reward": 7000001}])"); });
    Tap("LotteryEntry");
    Tap("Pay");
    StepSeconds(1);
    const int hammers = Owned(KnapItemType::InHammer);
    // The first launch has to pay the prize and the second must not pay it again. The coins stay
    // at 600 in both, so the price of 300 is neither returned nor taken twice.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        EXPECT_EQ(Coins(), 600);
        EXPECT_EQ(Owned(KnapItemType::InHammer), hammers + 1);
    }
}

TEST_F(PromotionJourney, AVideoSpinPaysOnceWhetherItsDialStopsOrTheGameIsClosedWhileItTurns) {
    LaunchAtHome(
        20, [](auto&) { UseTable("LotteryData", R"([{"ID": 1, "position": 1, "weights": 1, "reward": 7000001}])"); });
    const int hammers = Owned(KnapItemType::InHammer);
    Tap("LotteryEntry");
    Tap("Free");
    TakeReward();
    EXPECT_EQ(Owned(KnapItemType::InHammer), hammers + 1);

    // The next free spin comes ten minutes after the last, so the clock is moved on instead of
    // waiting.
    Clock::Set(Clock::Now().AddMinutes(10));
    Tap("Free");
    // The tick shows that the dial is turning, so the restart below falls in the middle of the
    // spin.
    WaitUntil("the pointer's tick", [] { return Find("Pointer")->LocalRotation() > 5 && Find("wheel_tick"); });
    // One hammer came from the finished spin and one from the spin cut short, hence two more than
    // at the start, at the first launch and still at the second.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        EXPECT_EQ(Owned(KnapItemType::InHammer), hammers + 2);
        // The spin that paid is booked too: it is no spin to have again.
        EXPECT_EQ(Game().LotteryService().WatchFreeSpinVideoTimesToday(), 2);
        EXPECT_FALSE(Game().LotteryService().HasFree());
    }
}

// A spin that the end of the run cuts short pays at the next launch, which shows the prize before its other pop-ups.
class CutShortSpin : public PromotionJourney {
protected:
    using Texts = ScriptedHost::Texts;

    // The count of hammers is taken before any spin, so each test can compare against it however
    // often it restarts.
    CutShortSpin() {
        LaunchAtHome(20, [](auto&) {
            UseTable("LotteryData", R"([{"ID": 1, "position": 1, "weights": 1, "reward": 7000001}])");
        });
        hammers = Owned(KnapItemType::InHammer);
    }
    // A spin for coins, and the window closed while the dial turns.
    void SpinAndClose() {
        // Whatever opened by itself at the launch is closed first, since the wheel's entry is on
        // the home screen. The restart at the end leaves the caller at the start of the next
        // launch, with its pop-ups still to come.
        GoHome();
        Tap("LotteryEntry");
        Tap("Pay");
        WaitUntil("the pointer's tick", [] { return Find("Pointer")->LocalRotation() > 5 && Find("wheel_tick"); });
        Restart();
    }
    // Closes each window that opens by itself, up to the level-start panel; a reward window is named with its cells.
    Texts PopupsBeforeThePanel() {
        Texts popups;
        while (true) {
            // The main menu and the loading screen aren't pop-ups, so the loop waits while either
            // is in front. The level-start panel is its only way out, and it is left open.
            WaitUntil("a pop-up",
                      [] { return FrontWindow() != "MainMenuWindow" && FrontWindow() != "GameLoadingWindow"; });
            if (FrontWindow() == "LevelWindow")
                return popups;
            // The plain name goes in first, and the cells are added to it while the window is
            // still open. A reward of one hammer becomes "RewardGetCommonWindow: hammer 1".
            popups.push_back(FrontWindow());
            if (FrontWindow() == "RewardGetCommonWindow")
                for (const std::string& cell : RewardsShown())
                    popups.back() += ": " + cell;
            CloseFrontWindow();
        }
    }

    int hammers = 0;
};

TEST_F(CutShortSpin, ItsPrizeIsShownOnceAtTheNextLaunchBeforeWhatElseIsDueThere) {
    // The pop-ups due without a cut-short spin are gathered after a restart, as those with one
    // will be, so the two lists differ only by the reward.
    Restart();
    const Texts due = PopupsBeforeThePanel();
    ASSERT_FALSE(due.empty()) << "the launch has pop-ups of its own";
    SpinAndClose();
    Texts shown = PopupsBeforeThePanel();
    EXPECT_EQ(Owned(KnapItemType::InHammer), hammers + 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "RewardGetCommonWindow: hammer 1");
    // Without the reward the list must equal the usual one, so the prize neither pushes out nor
    // repeats any other pop-up.
    shown.erase(shown.begin());
    EXPECT_EQ(shown, due);

    Restart();
    EXPECT_EQ(PopupsBeforeThePanel(), due);
    EXPECT_EQ(Owned(KnapItemType::InHammer), hammers + 1);
}

TEST_F(CutShortSpin, ItsPrizeIsPaidOnceWhenTheGameIsClosedWhileItIsShown) {
    SpinAndClose();
    // The reward is on the screen but not yet collected when the game restarts. The hammer must be
    // owned at the next launch all the same, without a second showing.
    EXPECT_EQ(RewardsShown(), Texts{"hammer 1"});
    Restart();
    EXPECT_THAT(PopupsBeforeThePanel(), ::testing::Not(::testing::Contains(::testing::StartsWith("RewardGetCommon"))));
    EXPECT_EQ(Owned(KnapItemType::InHammer), hammers + 1);
}

TEST_F(PromotionJourney, TwoFreeSpinsADayWithAWaitBetween) {
    const auto openWheel = [this] {
        GoHome();
        Tap("LotteryEntry");
        WaitForWindow("LotteryWindow");
    };
    LaunchAtLevel(20);
    openWheel();
    Tap("Free");
    TakeReward();
    EXPECT_TRUE(TextOf("Free").starts_with("00:09:")) << TextOf("Free");
    // The wait must outlast a restart: the button is still closed in the new run, and opens only
    // when ten minutes have passed.
    Restart();
    openWheel();
    EXPECT_FALSE(CanTap(Find("Free")));
    Clock::Set(Clock::Now().AddMinutes(10));
    Tap("Free");
    TakeReward();
    // After the second spin the next free one isn't ten minutes away but at the start of the
    // following day.
    EXPECT_EQ(DateTime(Game().LotteryService().FreeNextDateTicks()), DateTime(2026, 3, 3));

    Restart(TimeSpan::FromDays(1));
    openWheel();
    EXPECT_TRUE(CanTap(Find("Free")));
}

TEST_F(PromotionJourney, StarsFillTheBoxAndEachOpeningPaysOnce) {
    // One star short of a full box, so any win fills it.
    LaunchAtHome(8, [](PlayerPrefService& prefs) { prefs.SetInt(StarBoxService::StarBoxStarNumKey, 19); });
    Tap("StarBoxEntry");
    WaitForWindow("StarBoxWindow");
    EXPECT_EQ(TextOf("Bar"), "19 / 20");
    GoHome();
    PlayAndWin(8);
    GoHome();
    // Opening costs 20 stars and the rest are kept: a win with three stars makes 22 and leaves 2.
    const int spare = Game().StarBoxService().StarNum() - 20;
    ASSERT_GE(spare, 0);

    const int coins = Coins();
    Tap("StarBoxEntry");
    Tap("Open");
    // Answering No leaves the card at 100 and pays nothing yet. The second attempt goes through
    // and pays 200.
    Tap("Double");
    Answer("No");
    EXPECT_EQ(TextOf("Card1"), "x 100");
    EXPECT_EQ(Coins(), coins);
    Tap("Double");
    TakeReward();
    WaitForWindow("LevelWindow");

    // A launch on the next day must not pay the box again or give back its stars.
    Restart(TimeSpan::FromDays(1));
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(Game().StarBoxService().StarNum(), spare);
}

TEST_F(PromotionJourney, TheSevenDayBonusPaysOnceADayEvenAfterASkippedVideo) {
    LaunchAtHome(11);
    PlayAndWin(10);
    Reach("DailyBonusWindow");
    StepSeconds(2);
    const Handle<Object> highlight = Find("Day1/Highlight");
    ASSERT_TRUE(highlight);
    EXPECT_LT(highlight->SiblingIndex(), Find("Day1/Opening")->SiblingIndex()) << "its glow would wash out the reward";
    // Taken after the win, so the level's own coins don't count towards the bonus.
    const int coins = Coins();
    // Pressing Double and answering No, even three times, must not add up: with the claim that
    // follows, the day pays 100 coins in all.
    for (int press = 0; press < 3; ++press) {
        Tap("Double");
        Answer("No");
    }
    Tap("Claim");
    TakeReward();
    GoHome();
    EXPECT_EQ(Coins(), coins + 2 * 50);

    Restart();
    // Counts a play in this launch without playing one. The bonus must still be absent, as it was
    // taken the same day.
    Game().SetPlayTimesOnThisLaunch(1);
    EXPECT_FALSE(Game().SevenDailyBonusService().HasDailyBonus());

    // The days missed in between don't set the row back: day 1 is still marked as received, and
    // the next reward is the second one, doubled to two.
    Restart(TimeSpan::FromDays(3));
    GoHome();
    PlayAndWin(10);
    Reach("DailyBonusWindow");
    EXPECT_TRUE(Find("Day1/Received"));
    const int lines = Owned(KnapItemType::PreHor);
    Tap("Double");
    TakeReward();
    GoHome();
    EXPECT_EQ(Owned(KnapItemType::PreHor), lines + 2);
}

TEST_F(PromotionJourney, TheOfferShowsOncePerRunAndMovesOnWhenBought) {
    LaunchAtLevel(18);
    Reach("OnSaleWindow");
    EXPECT_EQ(TextOf("Percent"), "70%");
    Tap("Action");
    Answer("Yes");
    TakeReward();
    GoHome();
    // The purchase adds 3000 coins to the 900 of a new player. The same sum after the restart
    // shows that it isn't paid again.
    EXPECT_EQ(Coins(), 3900);
    EXPECT_FALSE(Game().OnSaleDetect());

    Restart(TimeSpan::FromHours(3));
    EXPECT_FALSE(Game().OnSaleDetect());
    EXPECT_EQ(Coins(), 3900);
    // The offer returns on the next day only, and as the next one in the series, at 50% instead of
    // 70%.
    Restart(TimeSpan::FromDays(1));
    Reach("OnSaleWindow");
    EXPECT_EQ(TextOf("Percent"), "50%");
}

TEST_F(PromotionJourney, LeavingTheShopOffersCoinsForAVideo) {
    // The second after closing gives the offer time to open, which also makes its absence
    // meaningful when it should not appear.
    const auto leaveShop = [this] {
        Game().OpenBankWindow("home");
        Tap("Close");
        StepSeconds(1);
    };
    LaunchAtHome(7);
    leaveShop();
    WaitForWindow("FreeCoinsWindow");
    Tap("Claim");
    TakeReward();
    GoHome();
    EXPECT_EQ(Coins(), 1100);

    // The offer was taken today, so leaving the shop again leads straight to the main menu.
    Restart();
    GoHome();
    leaveShop();
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
    Restart(TimeSpan::FromDays(1));
    GoHome();
    leaveShop();
    // The refusal is logged when the offer is closed unclaimed, not when it opens, so the log is
    // checked on both sides of GoHome.
    EXPECT_FALSE(Logged("avoid_ad"));
    GoHome();
    EXPECT_EQ(Coins(), 1100);
    EXPECT_TRUE(Logged("avoid_ad"));
}

TEST_F(PromotionJourney, AWonLevelOffersAGiftForAVideo) {
    LaunchAtHome(12);
    PlayAndWin(10);
    WaitForWindow("FreeGiftsWindow");
    const int coins = Coins();
    Tap("Claim");
    TakeReward();
    EXPECT_EQ(Coins(), coins + 100);
    GoHome();

    Restart(TimeSpan::FromDays(1));
    // The second pass closes the first gift unclaimed, and the next win must still offer another.
    for (int win = 0; win < 2; ++win) {
        GoHome();
        PlayAndWin(10);
        WaitForWindow("FreeGiftsWindow");
    }
    GoHome();
}

TEST_F(PromotionJourney, TheFirstWinOfLevel25AsksForARatingUntilItIsGiven) {
    LaunchAtHome(25);
    EnterLevel(25);
    WinLevel();
    WaitForWindow("EnjoyWindow", 120);
    Tap("Action");
    GoHome();

    Restart(TimeSpan::FromDays(1));
    // Asked many times because the answer may depend on a draw: a single refusal could be luck,
    // fifty show that the rating given earlier has ended the question.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_FALSE(Game().ShouldOpenEnjoyWindow(30));
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
