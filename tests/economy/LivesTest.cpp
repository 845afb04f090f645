/*
 * Drives a launched game through its life and knapsack services to check the count of lives, the
 * twelve-minute wait for the next one and infinite lives. Time moves in two ways: StepSeconds runs
 * frames, while Clock::Set and Restart shift the wall clock that deadlines are measured against.
 * Counts and deadlines outlive a Restart, so the tests cover both the running timer and the
 * catching up at a start. After a jump of the clock some frames must run before Lives() is read,
 * which is what Pass is for.
 */
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/LifeMessages.h"
#include "economy/lives/PlayerLifeService.h"
#include "engine/core/Clock.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

class LivesTest : public GameTest {
protected:
    LivesTest() { LaunchAtLevel(6); }
    static PlayerLifeService& Service() { return Game().PlayerLifeService(); }
    static void Grant(KnapItemType kind, int count) {
        Game().KnapsackService().ReceiverKnapsackItem(KnapsackItemRow::Of(kind, count), {});
    }
    // Moves the wall clock, and gives the timers a tick to notice.
    static void Pass(double seconds) {
        Clock::Set(Clock::Now().AddSeconds(seconds));
        // Just over a second, so the one-second timer fires at least once. It comes on top of the
        // seconds asked for.
        StepSeconds(1.1f);
    }
};

TEST_F(LivesTest, ALostLifeComesBackAfterTwelveMinutes) {
    std::vector<int> ticks;
    const auto listening =
        Service().Messenger().Subscribe<LifeTimeMessage>([&](const auto& tick) { ticks.push_back(tick.Content); });
    StepSeconds(2);
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(ticks.empty());

    Service().LifeComputeOnExitGame("level_failed");
    EXPECT_EQ(Service().SecondsLeft(), 720);
    StepSeconds(3.5f);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks.back(), 717, 1);

    // A second loss doesn't start the wait anew.
    Service().LifeComputeOnExitGame("level_failed");
    // 3.5 seconds have been stepped since the first loss; with 712 and the 1.1 inside Pass that
    // makes 716.6, still short of 720. The next Pass brings it to 721.7, and one life arrives.
    Pass(712);
    EXPECT_EQ(Lives(), 3);
    Pass(4);
    EXPECT_EQ(Lives(), 4);
    EXPECT_NEAR(Service().SecondsLeft(), 720, 2);
    Pass(720);
    EXPECT_EQ(Lives(), 5);
    ticks.clear();
    StepSeconds(3);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(LivesTest, AStartCatchesUpOnTheTimeAway) {
    const struct {
        // A life comes for each whole twelve minutes: 37 minutes hold three, so 1 becomes 4. Two
        // hundred years are 6,307,200,000 seconds, more than a 32-bit int holds, and must still
        // end at the cap. A clock set back a year gives and takes nothing.
        int before, minutesAway, after;
    } cases[] = {{3, 11, 3}, {3, 17, 4}, {3, 25, 5}, {1, 37, 4}, {0, 60 * 24 * 365 * 200, 5}, {2, -60 * 24 * 365, 2}};
    for (const auto& [before, minutesAway, after] : cases) {
        // Passing through the full count lets the case start a wait of its own instead of
        // inheriting the previous one.
        Service().SetLife(5);
        Service().SetLife(before);
        Restart(TimeSpan::FromMinutes(minutesAway));
        EXPECT_EQ(Lives(), after) << minutesAway;
        // At the cap nothing is awaited. After 17 minutes the five left over don't count: keeping
        // them would show 420 seconds rather than 720.
        if (after > before && after < 5) {
            EXPECT_NEAR(Service().SecondsLeft(), 720, 10); // the part of an interval that was left over is dropped
        }
    }
}

TEST_F(LivesTest, ANextLifeLeftFarAheadByAClockPutRightComesTwelveMinutesFromNow) {
    // The seconds that the lives window and the home screen show, once the timer that gives the life has ticked.
    const auto shownWait = [](const char* when) {
        SCOPED_TRACE(when);
        std::vector<int> ticks;
        const auto listening =
            Service().Messenger().Subscribe<LifeTimeMessage>([&](const auto& tick) { ticks.push_back(tick.Content); });
        StepSeconds(1.5f);
        EXPECT_FALSE(ticks.empty());
        // EXPECT_FALSE doesn't stop the lambda, so back() is guarded against an empty list; -1
        // then fails this check as well.
        EXPECT_NEAR(Service().SecondsLeft(), ticks.empty() ? -1 : ticks.back(), 1);
        return Service().SecondsLeft();
    };

    // Lost under a clock thirty days ahead, and the game started again once it was put right.
    Clock::Set(Clock::Now().AddDays(30));
    Service().SetLife(5);
    Service().SetLife(2);
    // The stored deadline is now thirty days and twelve minutes ahead. It has to be cut to 720
    // seconds, not waited out.
    Restart(TimeSpan::FromDays(-30));
    const int atTheStart = shownWait("at the start");
    EXPECT_NEAR(atTheStart, 720, 4);
    Pass(300);
    const int later = shownWait("later");
    EXPECT_NEAR(later, atTheStart - 300, 5);
    // What was read is kept: the next start doesn't wait the whole time again.
    Restart();
    const int atTheNextStart = shownWait("at the next start");
    EXPECT_NEAR(atTheNextStart, later, 5);
    Pass(atTheNextStart);
    EXPECT_EQ(Lives(), 3);

    // Put right while the game runs.
    Clock::Set(Clock::Now().AddDays(30));
    Service().SetLife(5);
    Service().SetLife(3);
    Clock::Set(Clock::Now().AddDays(-30));
    EXPECT_NEAR(shownWait("while running"), 720, 4);
    Pass(720);
    EXPECT_EQ(Lives(), 4);
}

TEST_F(LivesTest, AStoredCountWithoutADeadlineOrAboveTheCapBecomesFive) {
    for (const int stored : {1, 9}) {
        // Written past the life service, so 1 arrives without a deadline; 9 is above the cap. The
        // repaired count must also reach the knapsack, not just Lives().
        Game().KnapsackService().SetItemCount(KnapItemType::LifeNum, stored);
        Restart();
        EXPECT_EQ(Lives(), 5);
        EXPECT_EQ(Game().KnapsackService().GetItemCount(KnapItemType::LifeNum), 5);
    }
}

TEST_F(LivesTest, InfiniteLivesAddUpOutlastARestartAndEnd) {
    Grant(KnapItemType::InfiniteLife, 50);
    EXPECT_EQ(Service().SecondsLeft(), 3000);
    // Ten of the fifty minutes are used up, so the thirty granted next extend the remaining forty
    // to seventy.
    Clock::Set(Clock::Now().AddMinutes(10));
    Grant(KnapItemType::InfiniteLife, 30);
    EXPECT_EQ(Service().SecondsLeft(), 70 * 60);

    Restart(TimeSpan::FromMinutes(60));
    EXPECT_TRUE(Service().Inifite());
    // A loss during infinite mode costs nothing, hence the five lives once it has ended.
    Service().LifeComputeOnExitGame("level_failed");
    Pass(10 * 60);
    EXPECT_FALSE(Service().Inifite());
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Game().KnapsackService().GetItemCount(KnapItemType::InfiniteLife), 80);

    Grant(KnapItemType::InfiniteLife, 30);
    Restart(TimeSpan::FromMinutes(31));
    EXPECT_FALSE(Service().Inifite());
}

TEST_F(LivesTest, GrantedLivesAreKeptCappedAndTrackedOnce) {
    Service().SetLife(1);
    Grant(KnapItemType::LifeNum, 2);
    Service().LifeComputeOnExitGame("level_failed");
    EXPECT_EQ(Lives(), 2);

    host->Forget();
    Grant(KnapItemType::LifeNum, 5);
    // Two lives plus five are capped at five, so a single event reports the three that were really
    // added.
    EXPECT_EQ(host->EventsOf("resget"),
              ScriptedHost::Texts{R"({"event_page":"","res_source":"","res_count":"1","res_handle":"get",)"
                                  R"("res_type":"prop","prop_id":"2","res_prop_num":"3"})"});
}

TEST_F(LivesTest, ALifeGrantedAfterAStartInInfiniteModeAddsToTheStoredOnes) {
    Service().SetLife(3);
    Grant(KnapItemType::InfiniteLife, 5);
    Restart();
    Grant(KnapItemType::LifeNum, 1);
    // Five minutes are too short for a life to grow back, so the 4 is the stored 3 plus the
    // granted one.
    Pass(5 * 60);
    EXPECT_FALSE(Service().Inifite());
    EXPECT_EQ(Lives(), 4);
}

TEST_F(LivesTest, WithoutALifeThereIsNothingToTakeOrToPlayWith) {
    Service().SetLife(0);
    host->Forget();
    Service().LifeComputeOnExitGame("level_failed");
    EXPECT_EQ(Lives(), 0);
    EXPECT_TRUE(host->events.empty());
    EXPECT_FALSE(Service().CheckLifeAvailableOnEnterGame());
    Grant(KnapItemType::InfiniteLife, 15);
    EXPECT_TRUE(Service().CheckLifeAvailableOnEnterGame());
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
