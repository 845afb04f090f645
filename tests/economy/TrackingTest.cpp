/*
 * Pins down the exact events, counter tokens and statistics lines that reach the host. Most tests
 * call a tracking function directly and compare what the scripted host recorded, including the
 * order of the keys, because the receiving side gets them as text. Sent() empties the recorded
 * events as it reads them, so each check covers what came since the last one. Counter events
 * depend on stored records as well, which is why their test launches the game three times on
 * different dates. Statistics take their values from the game's current state and the clock.
 */
#include "board/model/level/EliminateLevelData.h"
#include "board/play/results/EliminateStatisticsData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/OrvelSatisticUtil.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "economy/tracking/TrackEventUtil.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using namespace SDKServiceExtension;
using EliminateModule::EliminateItemType;
using Texts = ScriptedHost::Texts;

class TrackingTest : public GameTest {
protected:
    static SDKService& Sdk() { return Game().SDKService(); }
    // The one event since the last call, as "key name=value name=value".
    std::string Sent() {
        std::string text;
        // Taking the list leaves it empty for the next call. Several events would run together in
        // the text, so one too many fails the comparison just like a missing one.
        for (const auto& [key, parameters] : std::exchange(host->events, {})) {
            text += key;
            const Json record = Json::Parse(parameters);
            for (const auto& [name, value] : record.Members())
                text += " " + name + "=" + value.AsString();
        }
        return text;
    }

    // Builds the expected text from the level's own data, so that changing the targets of level 1
    // doesn't break the tests.
    static std::string TargetsOfLevel1() {
        Texts targets;
        const auto level = Game().GetEliminateLevelData(1);
        for (const auto& target : level->targets)
            targets.push_back(Format("{}:{}", EnumName(target.targetType), target.Count));
        return Join(targets, ";");
    }
};

TEST_F(TrackingTest, EventsOutsideALevelHaveTheirKeysInOrder) {
    LaunchAtLevel(6);
    EXPECT_EQ(host->EventsOf("launch"), Texts{R"({"event_gotopage":"home"})"});
    host->Forget();
    const ActivityTrackInfo activity("4", 1.0f / 3);
    // The loop wasn't given and goes out as 1. A third is written with seven digits.
    const std::string activityKeys = " activity_id=4 activity_loop=1 activity_progress=0.3333333";
    OrvelAdData ad = OrvelAdData::FromJson(R"({"adId": "unit", "name": "net", "type": "video", "eventType": 5})");
    const std::string adKeys = " ads_type=video ads_platform=net ads_id=unit";
    const std::string pages = " event_page=a event_gotopage=b";

    TrackLoadingSuccess(Sdk(), "a", "b", 0);
    EXPECT_EQ(Sent(), "loadsuccess" + pages);
    TrackRate(Sdk(), "a", "b", "show");
    EXPECT_EQ(Sent(), "rate" + pages + " function_type=rate function_status=show");
    Game().TrackShopEnter("a", "b");
    EXPECT_EQ(Sent(), "shopenter" + pages);
    Game().TrackShopExit("a", "b");
    EXPECT_EQ(Sent(), "shopexit" + pages + " model=-1");
    TrackShopPurchase(Sdk(), "a", nullptr);
    // Without purchase details the event is still sent, with its pages alone.
    EXPECT_EQ(Sent(), "shoppurchase event_page=a event_gotopage=shop_purchase");
    TrackIncentiveAd(Sdk(), "a", "b", &ad);
    EXPECT_EQ(Sent(), "incentivead" + pages + adKeys + " ads_status=complete_ad");
    TrackIncentiveAdOnActivity(Sdk(), &activity, "a", "b", nullptr);
    // A missing ad is reported as avoided, and its ads_ keys are left out instead of being sent
    // empty.
    EXPECT_EQ(Sent(), "incentivead" + pages + activityKeys + " ads_status=avoid_ad");
    TrackActivityEnter(Sdk(), "a", "b", &activity);
    EXPECT_EQ(Sent(), "activeenter" + pages + activityKeys);

    // With this event type the interstitial event names the ad but has no ads_status.
    ad.eventType = OrvelAdData::EVENT_ON_AD_LOAD_SUCCEEDED;
    TrackInterstitialAd(Sdk(), "a", "b", &ad);
    EXPECT_EQ(Sent(), "interstitialad" + pages + adKeys);
    // The change is negative, but the event carries 250: the direction is told by res_handle=use.
    // The same holds for the prop below, where -1 becomes 1.
    TrackCoinsUse(Sdk(), -250,
                  {.EventPage = "a",
                   .GoToEventPage = "b",
                   .ResSource = "s",
                   .Model = "m",
                   .OrvelAdData = ad,
                   .ActivityTrackInfo = activity});
    EXPECT_EQ(Sent(), "resuse" + pages + adKeys + activityKeys +
                          " model=m res_source=s res_count=1 res_type=coins res_handle=use coins=250");
    // Fields left empty, here the target page and the model, don't appear in the event at all.
    TrackPropUse(Sdk(), KnapItemType::InCross, -1, {.EventPage = "a", .ResSource = "s"});
    EXPECT_EQ(Sent(),
              "resuse event_page=a res_source=s res_count=1 res_type=prop res_handle=use prop_id=9 res_prop_num=1");
}

TEST_F(TrackingTest, LevelEventsDescribeTheLevelAndItsResult) {
    LaunchAtLevel(6);
    host->Forget();
    // Count is what is still to be collected, so level_done is the total minus the count: 20 - 12
    // gives Match2:8, and Match1, with nothing left, gives the full 30.
    Statistics result{.TargetCollectInfos = {{.ItemType = EliminateItemType::Match1, .TotalCount = 30},
                                             {.ItemType = EliminateItemType::Match2, .TotalCount = 20, .Count = 12}},
                      .LevelMoves = 25,
                      .LevelMovesUsed = 9};
    const std::string moves = " level_id=1 model=0 level_move=25 level_move_used=9";
    const std::string fields = moves + " level_target=Match1:30;Match2:20 level_done=Match1:30;Match2:8";

    TrackLevelResultFailed(Sdk(), 1, &result);
    EXPECT_EQ(Sent(), "levelresult event_page=level event_gotopage=level_failed level_result=failed" + fields);
    // One revive is enough to turn the success below into revive_success.
    Game().SetReviveTimes(1);
    TrackLevelResultSuccess(Sdk(), 1, &result);
    EXPECT_EQ(Sent(), "levelresult event_page=level event_gotopage=level_success level_result=revive_success" + fields);
    TrackLevelPauseResult(Sdk(), 1, "home", "back", &result);
    EXPECT_EQ(Sent(), "levelpauseresult event_page=level_pause event_gotopage=home level_pause=back" + fields);
    // An empty list is written as "none", so both keys stay present.
    result.TargetCollectInfos.clear();
    TrackLevelPause(Sdk(), 1, &result);
    EXPECT_EQ(Sent(),
              "levelpause event_page=level event_gotopage=level_pause" + moves + " level_target=none level_done=none");

    // There is no result yet when a level is entered, so the targets come from the level's data.
    TrackLevelEnter(Sdk(), 1, "tutor", false, nullptr);
    EXPECT_EQ(Sent(), "levelenter event_page=tutor event_gotopage=level level_id=1 level_target=" + TargetsOfLevel1() +
                          " model=0");
    TrackActivityResult(Sdk(), "a", "b", nullptr, 1);
    // The null activity adds no keys, and level_move is the level's whole allowance, since no
    // statistics were passed.
    EXPECT_EQ(Sent(),
              Format("activeresult event_page=a event_gotopage=b level_id=1 model=0 level_move={} level_target={}",
                     Game().GetEliminateLevelData(1)->countDown, TargetsOfLevel1()));
}

TEST_F(TrackingTest, AChangeDuringALevelCarriesTheLevelsModel) {
    Launch();
    // The level's fields are added while a board is being played, so the board has to be there
    // before the event is sent.
    WaitForBoard();
    host->Forget();
    TrackCoinsGet(Sdk(), 5, {.EventPage = "a", .Model = "own"});
    const std::string event = Sent();
    EXPECT_TRUE(event.starts_with("resget event_page=a level_id=1 model=0 level_move=")) << event;
    // The level's model replaces the caller's; "own" must not turn up, not even as a second model
    // key.
    EXPECT_EQ(event.find("own"), std::string::npos);
}

TEST_F(TrackingTest, AnEventThatCannotBeBuiltIsLoggedAndDropped) {
    LaunchAtLevel(6);
    host->Forget();
    // One error for each call below, in the same order: no statistics, no source for the entry
    // from a failed level, a level that doesn't exist, and the same activity passed twice, which
    // would repeat its keys.
    for (const char* error :
         {"【levelpause】打点异常，", "打点异常，levelenter", "【levelresult】打点异常，", "【twice】打点异常，"})
        ExpectError(error);
    const Statistics result;
    const ActivityTrackInfo activity("1");
    TrackLevelPause(Sdk(), 1, nullptr);
    TrackLevelEnter(Sdk(), 1, "level_failed", true, nullptr);
    TrackLevelResultFailed(Sdk(), 100000, &result);
    TrackEvents(Sdk(), "twice", "", "", {&activity, &activity});
    // A faulty event is dropped as a whole; nothing half built reaches the host.
    EXPECT_EQ(Sent(), "");
}

TEST_F(TrackingTest, CounterEventsAreThrottledByTheirRowsAcrossRestarts) {
    ExpectError("事件追踪配置表存在重复key=>[once]");
    // Launches on the date in startTime and returns the tokens of that run alone. Records of
    // earlier runs stay in the preferences, and they are what the throttling works from.
    const auto sendAll = [&] {
        LaunchAtLevel(6, [](auto&) {
            // The first "once" row wins, so its token is "o" and not "twin". "n{0}" stands for n1
            // and n2, which leaves n3 without a row; having no token or type of their own, they
            // send their key every time.
            Assets::Override("tables/TrackEventData.json", R"({"TrackEventDatas": [
                {"EventKey": "once", "EventToken": "o", "TrackType": "Once"}, {"EventKey": "once", "EventToken": "twin"},
                {"EventKey": "days", "EventToken": "d", "TrackType": "RepeatForDays", "Cycle": 3},
                {"EventKey": "n{0}", "For": [1, 2]}, {"EventKey": "unused", "IsUse": false}]})");
        });
        host->Forget();
        for (const char* id : {"n2", "n2", "n3", "unused", "days", "days"})
            Sdk().TrackEvent(id, false);
        // The true sends an event that has no row. It doesn't lift the limit of a row, as "once"
        // on the next line shows by going out in the first run alone.
        Sdk().TrackEvent("forced", true);
        Sdk().TrackEvent("once", true); // last, so that no other write saves its record for it
        return host->tokens;
    };
    EXPECT_EQ(sendAll(), (Texts{"n2", "n2", "d", "forced", "o"}));
    // Ten minutes before midnight the three-day cycle is still running, so "days" stays silent;
    // ten minutes after midnight it is sent again.
    startTime = DateTime(2026, 3, 4, 23, 50);
    EXPECT_EQ(sendAll(), (Texts{"n2", "n2", "forced"}));
    startTime = DateTime(2026, 3, 5, 0, 10);
    EXPECT_EQ(sendAll(), (Texts{"n2", "n2", "d", "forced"}));
    // Forced events are recorded as well, one for each run. The refused n3 leaves no record
    // behind.
    EXPECT_EQ(TrackEventUtil::GetRecordData("forced")->trackTimes, 3);
    EXPECT_FALSE(TrackEventUtil::GetRecordData("n3"));
}

TEST_F(TrackingTest, StatisticsAreLinesHeadedByWhatThePlayerOwns) {
    LaunchAtLevel(6);
    Game().SetPlayingLevel(6);
    Game().PlayerLifeService().SetLife(3);
    Game().KnapsackService().SetItemCount(KnapItemType::InHammer, 2);
    Game().KnapsackService().SetItemCount(KnapItemType::PreBomb, 1);
    Game().KnapsackService().SetItemCount(KnapItemType::PreSame, 4);
    OrvelSatisticUtil::ReportLevelStart("Bomb");
    // The time used is the difference between the clock at the start and at the success, which
    // gives the 65 below.
    Clock::Set(Clock::Now().AddSeconds(65));
    OrvelSatisticUtil::ReportLevelSuccess(12, 8, 0);
    const std::string base =
        "\r\nu_level=6\r\nu_coin_left=900\r\nu_props_status=life,3;hammer,2;cross,0;bomb,1;line,0;same,4;day,1;\r\n";
    EXPECT_EQ(host->statistics, (Texts{"u_event=level_start" + base + "u_props_name=Bomb",
                                       "u_event=level_succ" + base +
                                           "u_move_used=12\r\nu_move_left=8\r\nu_coin_added=0\r\nu_time_used=65"}));

    Clock::Set(Clock::Now().AddDays(2));
    // Infinite mode is written as life,9, a number that the cap of five keeps ordinary counts from
    // reaching. Days count from 1, so two days later is day 3.
    Game().PlayerLifeService().ChangeLifeToInifiteState(60);
    EXPECT_EQ(OrvelSatisticUtil::BaseStatus(), "life,9;hammer,2;cross,0;bomb,1;line,0;same,4;day,3;");
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
