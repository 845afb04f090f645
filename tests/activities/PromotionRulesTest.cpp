/*
 * Checks what the lottery, the rush, the star box, the seven-day bonus and the sale promise about
 * odds, dates, coins and closing. The dial, the kept angle and the discount are tested on their
 * own; the other tests launch a game and reach its services through preferences, replaced tables
 * and windows. Time is the state they share: a test sets the clock, then either builds a service
 * or restarts the game to see what a launch makes of it, or steps frames to see what a running
 * countdown makes of it. Tables have to be replaced in the launch callback, before the game uses
 * them.
 */
#include "activities/bonus/SevenDailyBonusService.h"
#include "activities/lottery/LotteryDial.h"
#include "activities/lottery/LotteryService.h"
#include "activities/lottery/LotteryViewModel.h"
#include "activities/offer/OnSaleFlowProcessor.h"
#include "activities/offer/OnSaleService.h"
#include "activities/offer/OnSaleWindowViewModel.h"
#include "activities/rush/RushLevelService.h"
#include "activities/starbox/StarBoxService.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "engine/core/Clock.h"
#include "screens/home/MainMenuServiceEntry.h"
#include "shell/time/CountdownInfo.h"
#include "support/game/ActivityTest.h"

#include <cmath>
#include <optional>
#include <regex>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using PromotionRules = ActivityTest;

// The seconds of a countdown written as "hh:mm:ss"; none for any other text.
std::optional<int> ClockSeconds(const std::string& text) {
    // The whole text has to match, so minutes and seconds above 59 or any extra character give no
    // value.
    static const std::regex clock(R"((\d\d):([0-5]\d):([0-5]\d))");
    std::smatch parts;
    if (!std::regex_match(text, parts, clock))
        return std::nullopt;
    // For example "01:59:30" gives 3600 + 3540 + 30 = 7170.
    return std::stoi(parts[1]) * 3600 + std::stoi(parts[2]) * 60 + std::stoi(parts[3]);
}

TEST(LotteryDialTest, StopsOnEveryPositionHoweverLongTheFrames) {
    // The longest frame is a full second, in which a fast dial turns through several positions at
    // once.
    for (const float dt : {1 / 60.f, 1 / 7.f, 1 / 3.f, 1.f}) {
        for (int position = 1; position <= 8; ++position) {
            LotteryDial dial({1000, 1500, -300}, LotteryDial::RestAngle(1), position);
            // The limit of 20 seconds turns a dial that never stops into a failure instead of a
            // test that hangs.
            for (float seconds = 0; seconds < 20 && !dial.HasStopped(); seconds += dt)
                dial.Step(dt);
            ASSERT_TRUE(dial.HasStopped()) << dt << " s a frame, position " << position;
            // Compared exactly, so a long frame may not leave the dial a little past its place.
            // Each position takes 45 degrees: position 1 rests at -22.5 and position 8 at -337.5.
            EXPECT_EQ(dial.Rotation(), 22.5f - 45 * position);
        }
    }
}

TEST(LotteryDialTest, TheAngleKeepsWithinATurnEitherWayWhateverIsWritten) {
    LotteryViewModel model;
    // Whole turns are taken off and the sign stays: 382.5 loses one turn and -742.5 two. Exactly
    // one turn either way is kept as written, while three turns come down to 0.
    for (const auto& [written, kept] : {std::pair{-22.5f, -22.5f},
                                        {360.f, 360.f},
                                        {-360.f, -360.f},
                                        {382.5f, 22.5f},
                                        {-742.5f, -22.5f},
                                        {-1080.f, 0.f}}) {
        model.Rotation = written;
        EXPECT_EQ(model.Rotation.Get(), kept) << written;
    }
}

TEST(OfferDiscount, RoundsHalvesToEvenAndSurvivesAFreePackage) {
    const auto discount = [](float before, float now) {
        StorePackageRow package;
        package.PriceOrgin = before;
        package.PricePresent = now;
        return OnSaleWindowViewModel::Discount(package);
    };
    // The first is 5 / 9.99, or 50.05 percent. The next two are the halves: 12.5 goes down to 12
    // and 37.5 up to 38, both to the even number. A price of 0 before the sale can't be divided by
    // and gives 0.
    EXPECT_EQ(discount(9.99f, 4.99f), 50);
    EXPECT_EQ(discount(8, 7), 12);
    EXPECT_EQ(discount(8, 5), 38);
    EXPECT_EQ(discount(0, 5), 0);
}

TEST_F(PromotionRules, TheLotteryDrawsByWeight) {
    LaunchAtLevel(7, [](PlayerPrefService&) {
        UseTable("LotteryData", R"([{"ID": 1, "position": 1, "weights": 3}, {"ID": 2, "position": 2, "weights": 0},
                                    {"ID": 3, "position": 3, "weights": 1}])");
    });
    std::map<int, int> drawn;
    for (int spin = 0; spin < 4000; ++spin)
        ++drawn[Game().LotteryService().GetRandomLotteryItemInfo(LotteryType::CostCoins)->position];
    // Weights of 3 and 1 give position 1 three draws in four, so 3000 of 4000. The standard
    // deviation is about 27, which puts the tolerance of 120 beyond four of them. A weight of 0
    // must never be drawn.
    EXPECT_NEAR(drawn[1], 3000, 120);
    EXPECT_EQ(drawn[2], 0);
}

TEST_F(PromotionRules, AnEmptyWheelTakesNoCoins) {
    LaunchAtHome(7, [](PlayerPrefService&) { UseTable("LotteryData", "[]"); });
    Game().OpenLotteryWindow("home", {});
    // With no rows there is nothing to win, so paying must leave the balance as it was.
    Tap("Pay");
    EXPECT_EQ(Coins(), 900);
}

TEST_F(PromotionRules, AFreeSpinLeftFarAheadByAClockPutRightIsDueACoolDownFromNow) {
    // Each case books the next free spin under a clock that runs daysAhead ahead and then puts the
    // clock right. A booking made ahead must shrink to a ten-minute wait from now, even if it was
    // for midnight; one made under the right clock must keep its exact time.
    const struct {
        const char* what;
        int daysAhead; // of the clock that the spin was booked under
        int spinsToday;
        bool atMidnight;
        bool whileRunning; // the clock is put right without a launch
        bool capped;
    } cases[] = {
        {"a cool-down booked ahead", 30, 1, false, false, true},
        {"the day's last booked ahead", 30, 2, true, false, true},
        {"the day's last under the right clock", 0, 2, true, false, false},
        {"a cool-down booked ahead, put right while the game runs", 30, 1, false, true, true},
        {"the day's last booked ahead, put right while the game runs", 30, 2, true, true, true},
    };
    for (const auto& [what, daysAhead, spinsToday, atMidnight, whileRunning, capped] : cases) {
        SCOPED_TRACE(what);
        LaunchAtHome(20);
        Clock::Set(Clock::Now().AddDays(daysAhead));
        LotteryService& lottery = Game().LotteryService();
        lottery.SetWatchFreeSpinVideoTimesToday(spinsToday);
        // The wait after the first spin is ten minutes, and after the day's second it lasts until
        // the next midnight.
        const DateTime due = atMidnight ? Clock::Now().Date().AddDays(1) : Clock::Now().AddMinutes(10);
        lottery.SetFreeNextDateTicks(due.Ticks());
        if (whileRunning) {
            // Five minutes pass besides the jump back. A booking merely moved back by thirty days
            // would have five minutes left, so the ten expected below show that the wait is
            // counted afresh.
            Clock::Set(Clock::Now().AddMinutes(5).AddDays(-daysAhead));
            // Long enough for a countdown that ticks once a second to write its label anew.
            StepSeconds(1.5f);
            const std::string entryText = TextOf("LotteryEntry/Label");
            EXPECT_TRUE(entryText.starts_with("00:09:") || entryText == "00:10:00") << entryText;
        } else {
            Restart(TimeSpan::FromDays(-daysAhead));
            GoHome();
        }

        // The service is asked for again, as the reference taken above may not outlive a restart.
        const DateTime read(Game().LotteryService().FreeNextDateTicks());
        EXPECT_FALSE(Game().LotteryService().HasFree());
        if (capped) {
            // The three seconds allow for the time that passes between putting the clock right and
            // reading it here.
            EXPECT_NEAR((read - Clock::Now()).TotalSeconds(), 600, 3);
            EXPECT_LE(Game().LotteryService().FreeCountdown()->RemainTimeSpan().TotalSeconds(), 600);
        } else {
            EXPECT_EQ(read, due);
        }
        const Tracked entry;
        bool shownFree = false;
        Game().LotteryService().FreeStateChanged().Subscribe(&entry,
                                                             [&](LotteryService& it) { shownFree = it.HasFree(); });
        // The due moment itself already counts as free. HasFree says so at once, but subscribers
        // hear of it from a later tick, hence the step before shownFree is checked.
        Clock::Set(read);
        EXPECT_TRUE(Game().LotteryService().HasFree());
        StepSeconds(1.5f);
        EXPECT_TRUE(shownFree);
        // The handler holds shownFree by reference, so it has to go before the loop's variables
        // do.
        Game().LotteryService().FreeStateChanged().Unsubscribe(&entry);
    }
}

TEST_F(PromotionRules, TheRushStateFollowsTheClockAtLaunchAndItsCountdownsAfterwards) {
    using enum ActivityState;
    LaunchAtLevel(7);
    const DateTime start = Clock::Now();
    // A new service for each moment, so that the state comes from Initialize, as at a launch, and
    // not from a countdown already running.
    const auto stateAt = [&](DateTime now) {
        Clock::Set(now);
        RushLevelService rush(Prefs());
        rush.Initialize();
        return rush.State();
    };
    Prefs().SetRushStartTimeTicks(start);
    EXPECT_EQ(stateAt(start), NotOpen);
    // The start time is already saved, so the player's level is all that kept the rush closed.
    Prefs().SetInt("PlayerLevel", 25);
    EXPECT_EQ(stateAt(start.AddSeconds(-1)), ReadyStart);
    // Both ends belong to the period they close: at exactly 24 hours the rush still runs, at
    // exactly 48 it still cools down, and the slightest time later a new one is ready.
    EXPECT_EQ(stateAt(start.AddHours(24)), InAction);
    EXPECT_EQ(stateAt(start.AddHours(48)), CoolDown);
    EXPECT_EQ(stateAt(start.AddHours(48) + TimeSpan{1}), ReadyStart);

    // Two seconds before the rush ends, so that the four seconds stepped below carry this one
    // service over the end without a second Initialize.
    Clock::Set(start.AddHours(24).AddSeconds(-2));
    RushLevelService rush(Prefs());
    rush.Initialize();
    // The fourth success finds the rush at its top level: it stays at 3 and is no upgrade.
    for (const int level : {1, 2, 3, 3}) {
        rush.RushSucceed();
        EXPECT_EQ(rush.RushLevel(), level);
    }
    EXPECT_FALSE(rush.IsUpgrade());
    StepSeconds(4);
    EXPECT_EQ(rush.State(), CoolDown);
    EXPECT_FALSE(rush.HasGift());
}

TEST_F(PromotionRules, OnlyBetterRatingsFromTheOpeningLevelOnFillTheStarBox) {
    LaunchAtLevel(7);
    StarBoxService& box = Game().StarBoxService();
    // Three new stars, but one level too early; the next call is on the opening level but drops
    // from 3 stars to 2. Neither may add anything.
    box.OnGameWinned(box.OpenLevel() - 1, 0, 3);
    box.OnGameWinned(box.OpenLevel(), 3, 2);
    EXPECT_EQ(box.StarNum(), 0);
    // Going from 1 star to 3 adds only the difference of 2.
    box.OnGameWinned(box.OpenLevel(), 1, 3);
    EXPECT_EQ(box.HintCount(), 2);
    box.OnHintEnd();
    EXPECT_FALSE(box.NeedToHint());
    // Two stars are too few for a reward, and the refusal must not use them up.
    EXPECT_FALSE(box.GiveOutAReward(false));
    EXPECT_EQ(box.StarNum(), 2);
}

TEST_F(PromotionRules, AStarBoxWithoutItsGiftKeepsTheStarsAndLetsThePlayerOut) {
    LaunchAtHome(7, [](PlayerPrefService& prefs) {
        // Six saved stars against five per reward make a reward due, but its gift 123 has no row.
        UseTable("StarBoxData", R"([{"ID": 1, "OpenLevel": 1, "StarNumPerReward": 5, "GiftConfigureID": [123]}])");
        prefs.SetInt(StarBoxService::StarBoxStarNumKey, 6);
    });
    ExpectError("找不到GiftConfigure配置ID为123的数据行");
    Game().OpenStarBoxRewardWindow();
    // Getting home shows that the failed reward doesn't hold the player. All six stars must
    // remain, not the one that a paid reward would leave.
    GoHome();
    EXPECT_EQ(Game().StarBoxService().StarNum(), 6);
}

TEST_F(PromotionRules, TheSevenDayBonusIsDueOncePerDate) {
    LaunchAtLevel(7);
    StepSeconds(1);
    SevenDailyBonusService& bonus = Game().SevenDailyBonusService();
    Prefs().SetInt("PlayerLevel", 11);
    EXPECT_FALSE(bonus.HasDailyBonus()) << "no level played yet";
    Game().SetPlayTimesOnThisLaunch(1);
    EXPECT_TRUE(bonus.HasDailyBonus());

    const DateTime claim(2026, 3, 2, 23, 59);
    bonus.SetActivityTime(claim, 7);
    // The seventh day closes the round, so the saved index goes back to 0.
    EXPECT_EQ(Prefs().GetInt(SevenDailyBonusService::LASTEARNINDEX_SEVENDAY), 0);
    // Dates count, not hours: 30 seconds on it is still 2 March, while two minutes on it is 00:01
    // on 3 March and the bonus is due. A clock set back three days earns nothing.
    EXPECT_FALSE(bonus.DailyActivityDetect(claim.AddSeconds(30)));
    EXPECT_FALSE(bonus.DailyActivityDetect(claim.AddDays(-3)));
    EXPECT_TRUE(bonus.DailyActivityDetect(claim.AddMinutes(2)));
    // The same moment that was due at level 11 is not at level 10.
    Prefs().SetInt("PlayerLevel", 10);
    EXPECT_FALSE(bonus.DailyActivityDetect(claim.AddMinutes(2)));
}

TEST_F(PromotionRules, ASaleStartsAtTheFirstLaunchOfALaterDate) {
    LaunchAtLevel(7);
    // The launches at 13 and 18 hours keep the end of 14 that was set before them. The one on 3
    // March opens two hours that run past midnight. On 4 March the sale is over but its end lies
    // on that same date, so no new one opens until 5 March.
    const std::pair<DateTime, DateTime> launchesAndEnds[] = {
        {{2026, 3, 2, 13}, {2026, 3, 2, 14}}, {{2026, 3, 2, 18}, {2026, 3, 2, 14}}, {{2026, 3, 3, 23}, {2026, 3, 4, 1}},
        {{2026, 3, 4, 8}, {2026, 3, 4, 1}},   {{2026, 3, 5, 9}, {2026, 3, 5, 11}},
    };
    for (const auto& [launch, end] : launchesAndEnds) {
        // The clock is set first, since each new service stands for a launch at that moment.
        Clock::Set(launch);
        EXPECT_NEAR((OnSaleService().GetOnSaleCloseDate() - end).TotalSeconds(), 0, 5) << launch.ToString();
    }
}

TEST_F(PromotionRules, ASaleLeftFarAheadByAClockPutRightEndsItsLengthFromNow) {
    // Looked up anew on each call, and null once the entry is gone from the menu.
    const auto entry = [] {
        const Handle<Object> shown = Find("OfferEntry");
        return shown ? shown->Get<MainMenuServiceEntry>() : nullptr;
    };
    // The sale ends its length from a moment after the clock was put right, and the entry counts down to that end.
    const auto expectRunningItsLengthSince = [&](const char* when, DateTime putRight) {
        SCOPED_TRACE(when);
        const OnSaleService& offer = Game().OnSaleService();
        EXPECT_TRUE(offer.IsOpening());
        const DateTime end = offer.GetOnSaleCloseDate();
        const double length = OnSaleService::Hours * 3600;
        const double left = (end - Clock::Now()).TotalSeconds();
        // The lower bound runs from the moment the clock was put right and the upper one from now,
        // so the end must have been set between the two.
        EXPECT_GE((end - putRight).TotalSeconds(), length);
        EXPECT_LE(left, length);
        ASSERT_TRUE(entry());
        const std::string text = entry()->MainTextStr();
        const std::optional<int> shown = ClockSeconds(text);
        ASSERT_TRUE(shown) << text;
        // It shows what was left at its last tick, which is at most a second and a frame ago.
        EXPECT_GE(*shown, std::floor(left)) << text;
        // With 7198.4 seconds left, 7198 and 7199 both pass: the text drops fractions, and a tick
        // 1.05 seconds ago had at most 7199.45 to show.
        EXPECT_LE(*shown, left + 1.05) << text;
    };
    const auto expectOverInItsLength = [&](const char* when) {
        SCOPED_TRACE(when);
        // No more than this length was left, so the jump reaches the end; the step then lets the
        // running countdown notice it and take the entry away.
        Clock::Set(Clock::Now().AddHours(OnSaleService::Hours));
        StepSeconds(1.1f);
        EXPECT_FALSE(Game().OnSaleService().IsOnSaleTime());
        EXPECT_FALSE(entry());
    };

    // Opened under a clock thirty days ahead, and the game started again once it was put right.
    LaunchAtHome(21);
    Restart(TimeSpan::FromDays(30));
    GoHome();
    Restart(TimeSpan::FromDays(-30));
    GoHome();
    expectRunningItsLengthSince("at the start", startTime);
    expectOverInItsLength("at the start");
    Restart(TimeSpan::FromDays(1));
    GoHome();
    EXPECT_TRUE(Game().OnSaleService().IsOpening()) << "the next date opens a new sale";
    EXPECT_NEAR((Game().OnSaleService().GetOnSaleCloseDate() - Clock::Now()).TotalSeconds(), 7200, 5);

    // Put right while the game runs.
    Restart(TimeSpan::FromDays(30));
    GoHome();
    // Worked out before the clock is set, so that one value serves both as the new time and as the
    // earliest start of the sale's length.
    const DateTime putRight = Clock::Now().AddDays(-30);
    Clock::Set(putRight);
    StepSeconds(1.1f);
    expectRunningItsLengthSince("while running", putRight);
    expectOverInItsLength("while running");
}

TEST_F(PromotionRules, TheOfferStepEndsWhenTheSaleEndsUnderIt) {
    LaunchAtHome(7);
    Prefs().SetInt("PlayerLevel", 30);
    OnSaleFlowProcessor step;
    ASSERT_TRUE(step.NeedToProcess());
    // The sale ends between the check and the step, with no frame in between, so Process itself
    // has to see that there is nothing left to offer and finish.
    Clock::Set(Game().OnSaleService().GetOnSaleCloseDate());
    step.Process();
    EXPECT_TRUE(step.IsDone());
}

TEST_F(PromotionRules, AnyAnswerOfTheStoreClosesTheOffer) {
    LaunchAtHome(7);
    PurchaseDetails unknown;
    unknown.SkuId = "no such product";
    unknown.State = "failed";
    // A failed purchase of a product that the game doesn't know, and an answer with no details at
    // all.
    for (const PurchaseDetails* answer : std::initializer_list<const PurchaseDetails*>{&unknown, nullptr}) {
        int told = 0;
        Game().OpenOnSaleWindow(Game().OnSaleService().GetCurrentPackageItem(), [&] { ++told; });
        WaitForWindow("OnSaleWindow");
        // Raised straight on the service's event, so no store is needed.
        Game().IAPService().OnBuyDone().Raise(answer);
        StepSeconds(1);
        // Exactly once: the window must neither swallow the answer nor call back again while it
        // closes.
        EXPECT_EQ(told, 1);
        EXPECT_EQ(FrontWindow(), "MainMenuWindow");
    }
    EXPECT_EQ(Coins(), 900);
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
