// The four table activities, from the home screen to their rewards, over restarts and from one day to the next.
#include "activities/collection/CollectionService.h"
#include "activities/collection/MissionData.h"
#include "activities/lottery/LotteryService.h"
#include "activities/rush/RushLevelService.h"
#include "activities/video/VideoTaskService.h"
#include "board/play/Eliminate.h"
#include "engine/core/Clock.h"
#include "screens/home/MainMenuServiceEntry.h"
#include "support/board/Bot.h"
#include "support/game/ActivityTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using ActivityJourney = DesktopActivityTest;

// The ids of the daily activities follow the weekdays: Monday + 1 is Tuesday's, Monday + 6 is
// Sunday's.
constexpr int Monday = ActivityService::FirstDailyActivityId;
constexpr int Fair = ActivityService::HolidayActivityId;
constexpr int Cinema = ActivityService::VideoTaskActivityId;
constexpr int Market = ActivityService::CollectionActivityId;

TEST_F(ActivityJourney, TheDailyTaskOpensOncePaysOnceAndIsFreshAWeekLater) {
    LaunchAtLevel(14);
    Reach("DailyActivityWindow");
    EXPECT_EQ(TextOf("Bar"), "0 / 3");
    EXPECT_TRUE(TextOf("Timer").starts_with("11:59:")) << TextOf("Timer");
    Tap("Action");
    WaitForWindow("LevelWindow");
    GoHome();
    // The bar asks for three wins: this one, the reported one below and level 15 after the
    // restart. The reward can only be claimed if the first two were saved.
    PlayAndWin(14);
    GoHome();
    ReportWin();
    Restart();
    GoHome();
    // Still 1 after the restart: the count is kept, and coming home didn't open the window a
    // second time.
    EXPECT_EQ(ActivityOf(Monday).OpenTimeOnMainMenu(), 1);

    PlayAndWin(15);
    Reach("DailyActivityWindow");
    // Read after the win, so that the difference below is the task's reward alone.
    const int coins = Coins();
    Tap("Action");
    TakeReward();
    EXPECT_EQ(Coins(), coins + 150);
    GoHome();
    EXPECT_FALSE(HasEntry(Monday));
    // Repeats the check after a restart, to show that the claim was saved and not just removed
    // from the screen.
    Restart();
    GoHome();
    EXPECT_FALSE(HasEntry(Monday));

    Restart(TimeSpan::FromDays(1));
    GoHome();
    EXPECT_TRUE(HasEntry(Monday + 1));
    // With the day above this makes seven, so it is Monday's activity again, and its progress must
    // have been cleared.
    Restart(TimeSpan::FromDays(6));
    Reach("DailyActivityWindow");
    EXPECT_EQ(TextOf("Bar"), "0 / 3");
}

TEST_F(ActivityJourney, AtMidnightEveryTimedEntryOnTheHomeScreenGoesOrStartsAgain) {
    const struct {
        int activity;
        bool lastsTomorrow;
    } entries[] = {{Monday, false}, {Monday + 1, true}, {Fair, true}, {Cinema, true}, {Market, true}};
    const DateTime midnight(2026, 3, 3);
    // Forty seconds leave room for the launch while keeping the wait for midnight short.
    startTime = midnight.AddSeconds(-40);
    LaunchAtLevel(35, [&](PlayerPrefService& prefs) {
        // Starts the run exactly its own length before midnight, so it ends at the same moment as
        // the day.
        prefs.SetRushStartTimeTicks(midnight.AddHours(-RushLevelService::RushDurationHours).Ticks());
    });
    GoHome();
    // As after the day's free spin.
    Game().LotteryService().SetFreeNextDateTicks(midnight.Ticks());
    // Guards the checks that follow: if the launch took too long, midnight could pass between them
    // and they would fail for the wrong reason.
    ASSERT_LT(Clock::Now(), midnight.AddSeconds(-5));
    // Before midnight every listed entry shows except Tuesday's, Monday + 1.
    for (const auto& [activity, lastsTomorrow] : entries)
        ASSERT_EQ(HasEntry(activity), activity != Monday + 1) << activity;
    ASSERT_TRUE(Find("RushEntry"));
    ASSERT_TRUE(TextOf("LotteryEntry/Label").starts_with("00:00:")) << TextOf("LotteryEntry/Label");

    // The fraction of a second is dropped, so two are added to land past midnight: with 31.6 s
    // left, 31 + 2 = 33 s ends 1.4 s into the new day. It must stay under ten seconds for the
    // "23:59:5" below to match.
    StepSeconds(static_cast<float>((midnight - Clock::Now()).WholeSeconds() + 2));
    for (const auto& [activity, lastsTomorrow] : entries) {
        SCOPED_TRACE(activity);
        ASSERT_EQ(HasEntry(activity), lastsTomorrow);
        if (lastsTomorrow) {
            EXPECT_TRUE(EntryText(activity).starts_with("23:59:5")) << EntryText(activity);
        }
    }
    EXPECT_FALSE(Find("RushEntry")) << "the run is over";
    EXPECT_EQ(TextOf("LotteryEntry/Label"), "Free");
    EXPECT_TRUE(Find("LotteryEntry")->Get<MainMenuServiceEntry>()->RedPointVisible());
    TapEntry(Monday + 1);
    WaitForWindow("DailyActivityWindow");
    // Looser than the check of the entries, as opening the window takes time too: anything from
    // 23:50 up matches.
    EXPECT_TRUE(TextOf("Timer").starts_with("23:5")) << TextOf("Timer");
}

TEST_F(ActivityJourney, TheFairShowsAGiftBeforeItIsEarnedAndPaysItOnce) {
    LaunchAtHome(23);
    // Two kinds of item, 200 + 150, add up to the X350 that the window shows.
    ReportWin({.itemDestroyCounter = {{1, 200}, {4, 150}}});
    Restart();
    Reach("SpecialActivityWindow");
    EXPECT_EQ(TextOf("Picked"), "X350");
    // Task2 isn't earned yet, so the tap shows its gift in a bubble and pays nothing. The bubble
    // is tapped away before Task1 is claimed.
    Tap("Task2");
    EXPECT_EQ(TextOf("Task2/Tips/Bubble/Items/Item1"), "x1");
    Tap("Anywhere");
    Tap("Task1");
    TakeReward();
    EXPECT_EQ(Coins(), 950);
    EXPECT_FALSE(CanTap(Find("Task1")));

    Restart();
    GoHome();
    TapEntry(Fair);
    WaitForWindow("SpecialActivityWindow");
    EXPECT_TRUE(Find("Task1/Tick"));
    // A new day clears the count of picked items, while the coins already paid stay.
    Restart(TimeSpan::FromDays(1));
    GoHome();
    TapEntry(Fair);
    WaitForWindow("SpecialActivityWindow");
    EXPECT_EQ(TextOf("Picked"), "X0");
    EXPECT_EQ(Coins(), 950);
}

TEST_F(ActivityJourney, TheKeptSpecialWindowFollowsTheActivityThatItIsShownFor) {
    LaunchAtHome(7, [](PlayerPrefService&) {
        // Both activities use window 1 but have different tasks, two for the first and one for the
        // second. If the kept window weren't filled anew, Task2 of the first would still be there.
        UseTable("ActivityData", R"([{"ID": 1, "regular": "0", "window": 1, "icon": 410, "task": "101:1|102:1"},
                                     {"ID": 2, "regular": "0", "window": 1, "icon": 410, "task": "103:1"}])");
    });
    TapEntry(1);
    GoHome();
    TapEntry(2);
    WaitForWindow("SpecialActivityWindow");
    EXPECT_EQ(TextOf("Task1/Target"), "1500");
    EXPECT_FALSE(Find("Task2"));
}

TEST_F(ActivityJourney, AKeptWindowOpenedAgainCallsOnlyItsNewestCallerBackWhenItHides) {
    LaunchAtHome(23);
    for (const auto& [activityId, windowId] : {std::pair{Fair, 1}, {Monday, 2}}) {
        SCOPED_TRACE(activityId);
        std::vector<std::string> calledBack;
        // The window is opened twice with no hiding in between, so the second callback has to
        // replace the first. GoHome then hides the window, and the list must hold one name, not
        // two.
        for (const char* caller : {"first", "second"})
            Game().OpenActivityWindow("home", activityId, windowId,
                                      [&calledBack, caller](Activity*) { calledBack.emplace_back(caller); });
        GoHome();
        EXPECT_EQ(calledBack, std::vector<std::string>{"second"});
    }
}

TEST_F(ActivityJourney, VideoTasksComeInRoundsWithAWaitThatSurvivesARestart) {
    // The first tap on a slot starts its video. The slot's text turns to "Claim" when the video
    // has been watched, and the second tap takes the reward.
    const auto playRound = [this] {
        for (const char* slot : {"Slot1/Claim", "Slot2/Claim", "Slot3/Claim"}) {
            Tap(slot);
            WaitUntil("the video", [&] { return TextOf(slot) == "Claim"; });
            Tap(slot);
            TakeReward();
        }
    };
    LaunchAtHome(28);
    TapEntry(Cinema);
    playRound();
    EXPECT_EQ(Coins(), 900 + 50 + 100);
    // Three slots a round out of twelve: the whole activity takes four rounds.
    EXPECT_EQ(TextOf("Bar"), "3 / 12");
    StepSeconds(2);
    // The wait between rounds is ten minutes, and two seconds of it have passed.
    EXPECT_TRUE(TextOf("Slot1/Wait").starts_with("09:5")) << TextOf("Slot1/Wait");

    // Nine of the ten minutes pass while the game is closed, so less than one may be left. A wait
    // that started again at launch would show about ten.
    Restart(TimeSpan::FromMinutes(9));
    GoHome();
    TapEntry(Cinema);
    WaitForWindow("VideoTaskWindow");
    EXPECT_TRUE(TextOf("Slot1/Wait").starts_with("00:")) << TextOf("Slot1/Wait");
    for (int round = 2; round <= 4; ++round) {
        // Ten minutes cover the whole wait, however much of it is left. Rounds 2 to 4 add nine
        // videos to the first three and fill the bar at 12.
        Clock::Set(Clock::Now().AddMinutes(10));
        playRound();
    }
    // No fifth round follows, so nothing is left to wait for.
    EXPECT_FALSE(Find("Slot1/Wait"));
    const int hammers = Owned(KnapItemType::InHammer);
    Tap("Goal");
    TakeReward();
    EXPECT_EQ(Owned(KnapItemType::InHammer), hammers + 1);
    GoHome();
    // The entry stays until the goal's reward is taken too, and comes back with the next day.
    EXPECT_FALSE(HasEntry(Cinema));

    Restart(TimeSpan::FromDays(1));
    GoHome();
    TapEntry(Cinema);
    WaitForWindow("VideoTaskWindow");
    EXPECT_EQ(TextOf("Bar"), "0 / 12");
}

TEST_F(ActivityJourney, AVideoRoundsWaitLeftFarAheadByAClockPutRightEndsTenMinutesFromNow) {
    LaunchAtHome(28);
    // As after a round claimed under a clock thirty days ahead.
    Game().VideoTaskService().SetPlayNextRoundVideoTicks(Cinema, Clock::Now().AddDays(30).AddMinutes(10).Ticks());
    TapEntry(Cinema);
    WaitForWindow("VideoTaskWindow");
    StepSeconds(2);
    // The wait still shows, so a time too far ahead is cut down rather than dropped.
    EXPECT_TRUE(Find("Slot1/Wait"));
    // Ten minutes are enough only if the wait now counts from the present. With the stored time it
    // would last thirty days more.
    Clock::Set(Clock::Now().AddMinutes(10));
    StepSeconds(2);
    EXPECT_FALSE(Find("Slot1/Wait"));
    GoHome();
    // Checks the stored time as well: were it still thirty days ahead, the wait would be back
    // after the restart.
    Restart();
    GoHome();
    TapEntry(Cinema);
    WaitForWindow("VideoTaskWindow");
    EXPECT_FALSE(Find("Slot1/Wait"));
}

TEST_F(ActivityJourney, WithoutVideosThereIsNoVideoEntry) {
    otherHost = nullptr;
    host->video = ScriptedHost::Video::None;
    LaunchAtHome(28);
    EXPECT_FALSE(HasEntry(Cinema));
}

TEST_F(ActivityJourney, ALevelThatIsReallyPlayedBringsBlossomsAndFruit) {
    LaunchAtHome(7, [](PlayerPrefService&) {
        // Leaves only the market and the fair, with one task each, so the fair's progress can be
        // read from its task 0.
        UseTable("ActivityData", R"([{"ID": 30001, "regular": "0", "window": 4, "icon": 412, "task": "401:1"},
                                     {"ID": 10001, "regular": "0", "window": 1, "icon": 410, "task": "104:1"}])");
    });
    EnterLevel(7);
    EliminateModule::test::Bot bot;
    bool isOver = false;
    // PlayOneMove returns a value once the level is over. After twelve moves without one the level
    // is won directly, which keeps the test short, and what the bot collected still counts.
    for (int move = 0; move < 12 && !isOver; ++move)
        isOver = bot.PlayOneMove().has_value();
    if (!isOver)
        WinLevel();
    WaitForWindow("SuccessWindow", 120);
    // Taken from the statistics of the level just played, and compared below with the balance in
    // the market's window. The two must agree exactly, whatever number the bot reached.
    const int blossoms = Game().StatisticsData()->CollectionCounter.Count;
    EXPECT_GT(blossoms, 0);
    EXPECT_GT(ActivityOf(Fair).GetTaskByIndex(0).Process(), 30);
    GoHome();
    TapEntry(Market);
    WaitForWindow("CollectionActivityWindow");
    EXPECT_EQ(TextOf("Blossoms"), std::to_string(blossoms));
}

TEST_F(ActivityJourney, BlossomsBuyGiftsAndTheFinishedMissionLetsTheHomeScreenGo) {
    LaunchAtHome(32);
    // Level 32 is the first of these two to carry collection info; level 31 has none.
    EXPECT_TRUE(Game().CreateLevelSetupInfo(32).CollectionInfo);
    EXPECT_FALSE(Game().CreateLevelSetupInfo(31).CollectionInfo);
    ReportWin({.CollectionCounter = {1, 705}});
    // These 20 don't reach the balance, which reads 705 below. The same win a day later does
    // count, at the end of the test.
    ReportWin({.CollectionCounter = {1, 20}});

    Restart();
    Reach("CollectionActivityWindow");
    EXPECT_EQ(TextOf("Blossoms"), "705");
    const Handle<Object> cross = Find("Cards")->Child(5).FindDescendant("Exchange");
    const int crosses = Owned(KnapItemType::InCross);
    // Each exchange costs 150: 705 - 3 * 150 = 255.
    for (int bought = 0; bought < 3; ++bought) {
        Tap(cross);
        TakeReward();
    }
    EXPECT_EQ(Owned(KnapItemType::InCross), crosses + 3);
    EXPECT_EQ(TextOf("Blossoms"), "255");
    // 255 would pay for one more, so it is the quota and not the price that closes the button.
    EXPECT_FALSE(CanTap(cross));
    GoHome();

    Restart(TimeSpan::FromDays(1));
    GoHome();
    CollectionService& market = Game().CollectionService();
    // The quota isn't filled up again by a new day.
    EXPECT_EQ(market.Exchange(1, 6), ExchangeResultType::NoQuota);
    EXPECT_EQ(market.Exchange(1, 9), ExchangeResultType::NoSuchInfo);
    // The amount is added to the balance, so a negative one spends: 255 - 250 = 5. The win below
    // brings it to 5 + 20 = 25.
    market.SaveCurrency(1, -250);
    EXPECT_EQ(market.Exchange(1, 1), ExchangeResultType::NoCurrency);
    ReportWin({.CollectionCounter = {1, 20}});
    EXPECT_EQ(market.GetCurrency(1), 25);
}

TEST_F(ActivityJourney, AMarketThatHasEndedNeitherOpensNorSells) {
    LaunchAtHome(7, [](PlayerPrefService&) {
        // The market closes at 13:00. The test launches and earns before that, then sets the clock
        // to 14:00 with the home screen, and so the entry, still in place.
        UseTable("ActivityData", R"([{"ID": 30001, "type": 3, "open": "2026/3/1 0:00", "end": "2026/3/2 13:00",
                                      "regular": "0", "window": 4, "icon": 412, "task": "401:1"}])");
    });
    ReportWin({.CollectionCounter = {1, 100}});
    Clock::Set(DateTime(2026, 3, 2, 14));
    TapEntry(Market);
    bool told = false;
    // The callback must come even though no window opens, or a caller that waits for it before
    // going on would be stuck.
    Game().OpenCollectionActivityWindow("home", Market, [&](Activity*) { told = true; });
    EXPECT_TRUE(told);
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
    EXPECT_EQ(Game().CollectionService().Exchange(1, 1), ExchangeResultType::NoSuchInfo);
    // The end of the market doesn't take away what was earned.
    EXPECT_EQ(Game().CollectionService().GetCurrency(1), 100);
}

// The parameter is the year in which the month starts.
class PopupMonth : public DesktopActivityTest, public ::testing::WithParamInterface<int> {};

// Each day has everything to show: the launch follows a day's play that completed every task.
TEST_P(PopupMonth, TheChainGivesTheHomeScreenBackEveryDay) {
    startTime = DateTime(GetParam(), 2, 1, 9);
    LaunchAtLevel(32);
    Statistics everything{.CollectionCounter = {1, 700}};
    for (int kind = 1; kind <= 20; ++kind)
        everything.itemDestroyCounter[kind] = everything.reactCounter[kind] = 500;
    for (int day = 0; day < 31; ++day) {
        SCOPED_TRACE(Clock::Now().ToString());
        GoHome();
        // Turns a week that starts on Sunday into one that starts on Monday, as the ids do: Sunday
        // 0 becomes 6, Monday 1 becomes 0.
        const int weekday = (Clock::Now().DayOfWeek() + 6) % 7;
        for (const int id : {Monday + weekday, Fair, Cinema, Market})
            EXPECT_TRUE(HasEntry(id)) << id;

        // Three wins, as the daily task asks for that many.
        for (int win = 0; win < 3; ++win)
            ReportWin(everything, true, 50);
        Game().SetPlayTimesOnThisLaunch(2);
        Game().SetIsUpgraded(true);
        // -1 stands for a flow that is still running. The callback sets the count of windows
        // shown, which can't be negative.
        int shown = -1;
        Game().StartFlow([&](int count) { shown = count; });
        while (shown < 0) {
            // Closes whatever the flow has just opened, which lets it go on to the next window.
            // The loop ends only when the flow reports back.
            GoHome();
            StepFrames(2);
        }
        EXPECT_GE(shown, 4) << "the market, the fair, the daily task and the bonus";
        // Restarting a day later renews the daily activities. Thirty-one rounds from 1 February
        // reach into March in both years, and 2040 also has a 29 February.
        Restart(TimeSpan::FromDays(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Years, PopupMonth, ::testing::Values(2026, 2040));

} // namespace
} // namespace Tessel::Framework::MatchGame::test
