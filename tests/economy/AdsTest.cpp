/*
 * Checks when the game offers a video, what a watched one brings and how requests for an
 * interstitial are answered. A scripted host plays the ads, the frames stepped afterwards let the
 * game take in its events, and the clock is moved by hand, so cool-downs and day changes need no
 * waiting. The watch counts outlive the process, so several tests restart the game to see what a
 * new launch makes of them.
 */
#include "economy/ads/AdData.h"
#include "economy/ads/AdsService.h"
#include "economy/sdk/SDKMessageHandle.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Clock.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using Texts = ScriptedHost::Texts;

// With the shipped rows: "freeCoins" allows 3 a day, 300 s apart, and shares 7 a day with "freeCoinsAfterCloseShop".
class AdsTest : public GameTest {
protected:
    AdsTest() { LaunchAtLevel(15); }
    static AdsService& Ads() { return Game().AdsService(); }
    // Moves the clock alone. No frame runs, so the next question is judged by the new time without
    // an update in between.
    static void Pass(double seconds) { Clock::Set(Clock::Now().AddSeconds(seconds)); }
    void Watch(const std::string& page, int times = 1) {
        // The host plays all the videos before the game gets a frame, and it asks no rule first,
        // so a day's count can be filled in spite of the cool-down.
        for (int time = 0; time < times; ++time)
            host->PlayVideo(page);
        StepFrames();
    }
};

TEST_F(AdsTest, TheFirstRuleThatDecidesWins) {
    Watch("page", 2);
    // Two videos were watched, so a limit of 2 is used up, while the 3 of "open" leaves one. The
    // other rows show which rule is asked first: VideoType 0 gets past the spent count, though not
    // for a payer, and a LevelLimit of 16 stops it at level 15.
    const AdRow spent{.VideoID = "page", .LocalTimesPerEachDay = 2, .VideoType = 1};
    const auto with = [&](int AdRow::* field, int value, AdRow row) {
        row.*field = value;
        return row;
    };
    const AdRow passive = with(&AdRow::VideoType, 0, spent), open = with(&AdRow::LocalTimesPerEachDay, 3, spent);
    const struct {
        AdRow row;
        bool allowed, allowedToPayer;
    } cases[] = {
        {spent, false, false},
        {open, true, true},
        {with(&AdRow::Enable, 0, spent), true, true},
        {passive, true, false},
        {with(&AdRow::LevelLimit, 15, passive), true, false},
        {with(&AdRow::LevelLimit, 16, passive), false, false},
        {with(&AdRow::CdSeconds, 10, open), false, false},
        {with(&AdRow::GlobalTimesPerEachDay, 0, open), true, true}, // it has no group
    };
    for (const bool payer : {false, true}) {
        Prefs().SetInt("PlayerVipLevel", payer);
        EXPECT_TRUE(Ads().VideoUnlock(nullptr));
        for (const auto& test : cases)
            EXPECT_EQ(Ads().VideoUnlock(&test.row), payer ? test.allowedToPayer : test.allowed) << &test - cases;
    }
}

TEST_F(AdsTest, APageCoolsDownRunsOutAndIsBackTheNextDay) {
    for (int watched = 1; watched <= 3; ++watched) {
        ASSERT_TRUE(Ads().HasVideo("freeCoins"));
        Watch("freeCoins");
        // The cool-down ends at exactly 300 s: 299.5 is too early, and the half second below is
        // enough, as the next round's first check shows.
        Pass(299.5);
        EXPECT_FALSE(Ads().HasVideo("freeCoins"));
        Pass(0.5);
    }
    // The cool-down is over by now, so it is the count of 3 out of 3 that holds this call back.
    // Passing true further down gets past it.
    Ads().ShowVideo("freeCoins");
    EXPECT_TRUE(host->CallsOf("ShowVideo").empty());
    host->video = ScriptedHost::Video::Skipped;
    Ads().ShowVideo("freeCoins", true);
    StepFrames();
    EXPECT_EQ(host->CallsOf("ShowVideo"), Texts{R"(ShowVideo("freeCoins"))"});

    // One hour on must still be the same day and thirteen hours on the next one, so the time of
    // day the test starts at matters.
    Restart(TimeSpan::FromHours(1));
    EXPECT_FALSE(Ads().HasVideo("freeCoins"));
    Restart(TimeSpan::FromHours(12));
    EXPECT_TRUE(Ads().HasVideo("freeCoins"));
    host->video = ScriptedHost::Video::None;
    EXPECT_FALSE(Ads().HasVideo("freeCoins"));
}

TEST_F(AdsTest, ACoolDownLeftFarAheadByAClockPutRightEndsItsLengthFromNow) {
    for (const bool whileRunning : {false, true}) {
        SCOPED_TRACE(whileRunning ? "put right while the game runs" : "put right before a launch");
        // Once the clock is put right, the stored end lies 30 days and 300 s ahead. It has to
        // shrink to 300 s from now: still no after 290 s, yes after 305 s.
        Pass(30 * 86400);
        Watch("freeCoins");
        if (whileRunning)
            Pass(-30 * 86400);
        else
            Restart(TimeSpan::FromDays(-30));
        EXPECT_FALSE(Ads().HasVideo("freeCoins"));
        Pass(290);
        EXPECT_FALSE(Ads().HasVideo("freeCoins"));
        Pass(15);
        EXPECT_TRUE(Ads().HasVideo("freeCoins"));
    }
}

TEST_F(AdsTest, AGroupSharesItsCount) {
    // Six of the shared seven leave one. "freeCoins" itself is never watched here, so neither its
    // own count nor its cool-down can cause the later no.
    Watch("freeCoinsAfterCloseShop", 6);
    EXPECT_TRUE(Ads().HasVideo("freeCoins"));
    Watch("freeCoinsAfterCloseShop");
    EXPECT_FALSE(Ads().HasVideo("freeCoins"));
    EXPECT_TRUE(Ads().HasVideo("lifeReward"));
}

TEST_F(AdsTest, AVideoAfterMidnightDoesNotCarryYesterdaysCountsThroughTheDay) {
    Watch("freeCoins", 3);
    Pass(13 * 3600);
    EXPECT_FALSE(Ads().HasVideo("freeCoins"));
    // This video belongs to the new day while yesterday's counts still stand. If it merely dated
    // them as today's, the restart would find nothing to reset and "freeCoins" would stay at 3 of
    // 3.
    Watch("lifeReward");
    Restart();
    EXPECT_TRUE(Ads().HasVideo("freeCoins"));
    EXPECT_EQ(Ads().GetWatchTimes("lifeReward"), 1);
}

TEST_F(AdsTest, OnlyAWatchedVideoRewardsAndOnlyItsPagesListenerOnce) {
    const Tracked window;
    std::vector<int> countsSeen;
    // Adding the same owner and page twice must still give one call. The single 1 it records also
    // shows that the count is raised before the listener runs.
    for (int shown = 0; shown < 2; ++shown)
        Ads().AddVideoRewardListener(&window, "freeCoins",
                                     [&](const auto& ad) { countsSeen.push_back(Ads().GetWatchTimes(ad.page)); });
    host->Forget();
    // Neither a video broken off nor a reward event from an interstitial counts, so the tokens of
    // the real one below carry the number 1.
    host->PlayVideo("freeCoins", false);
    host->PostAdEvent("interstitial", "freeCoins", OrvelAdData::EVENT_ON_REWARDED);
    Watch("freeCoins");
    EXPECT_EQ(host->tokens,
              (Texts{"2_all_video_ad_imp", "2_videotime1_video_ad_click", "2_freeCoins1_video_ad_click"}));
    Watch("lifeReward");
    EXPECT_EQ(countsSeen, std::vector{1});
    EXPECT_EQ(Prefs().GetInt("Player_WatchVideoTimes"), 2);
}

TEST_F(AdsTest, AWatchedVideoWhoseTrackingFailsStillCountsAndRewardsOnce) {
    const Tracked window;
    int rewards = 0;
    Ads().AddVideoRewardListener(&window, "freeCoins", [&](const auto&) { ++rewards; });
    // The entry names the call with its argument, so just this token fails and the two after it
    // must still go out.
    host->failing = {R"(trackEvent("2_all_video_ad_imp"))"};
    host->Forget();
    ExpectError("2_all_video_ad_imp");
    Watch("freeCoins");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Ads().GetWatchTimes("freeCoins"), 1);
    EXPECT_EQ(Prefs().GetInt("Player_WatchVideoTimes"), 1);
    EXPECT_EQ(host->tokens, (Texts{"2_videotime1_video_ad_click", "2_freeCoins1_video_ad_click"}));
    EXPECT_EQ(ErrorsLogged(), 1);
}

TEST_F(AdsTest, AnInterstitialRequestIsAlwaysAnswered) {
    Texts answers;
    SDKMessageHandle& handle = Game().SDKService().GetSDKMessageHandle();
    handle.ChannelInterstitialStateCallBack = [&](bool shown) { answers.push_back(shown ? "shown" : "none"); };
    handle.ChannelInterstitialCloseCallBack = [&](const std::string& page) { answers.push_back("closed " + page); };

    Game().SDKService().ShowInterstitial("levelPass");
    host->interstitial = ScriptedHost::Interstitial::ShownAndClosed;
    Game().SDKService().ShowInterstitial("backToMap"); // not at this level
    EXPECT_EQ(answers, (Texts{"none", "none"}));
    Game().SDKService().ShowInterstitial("levelPass");
    // The video's own events must not add an answer: one close is heard, and it names the
    // interstitial's page.
    Watch("lifeReward");
    EXPECT_EQ(answers, (Texts{"none", "none", "shown", "closed levelPass"}));
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
