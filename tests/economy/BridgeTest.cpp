/*
 * Checks the traffic between the game and its Android host, in both directions. Outgoing calls are
 * compared as the text the scripted host records, and incoming ones are posted to it by object and
 * method name, then taken in as frames are stepped. Much of it is about failure: a host that lacks
 * a class, throws on a call, answers with the wrong type or sends broken JSON must cost no more
 * than a logged error, and the game has to stay playable. What a host lacks or fails at the start
 * is set before the launch.
 */
#include "economy/leaderboard/GoogleLeaderUtil.h"
#include "economy/sdk/HostBridge.h"
#include "economy/sdk/OrvelSDKService.h"
#include "economy/sdk/SDKMessageHandle.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/OrvelSatisticUtil.h"
#include "screens/level/LevelWindow.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using Texts = ScriptedHost::Texts;

// It is Tracked so that a test can pass itself as the owner of a subscription.
class BridgeTest : public GameTest, public Tracked {
protected:
    static SDKService& Sdk() { return Game().SDKService(); }
    // The order here is the order of the expected list in the first test, so a call added here
    // needs its line there too.
    static void CallEverything() {
        Sdk().StartLevel(7);
        Sdk().SuccessLevel(7);
        Sdk().FailLevel(7);
        Sdk().BuyGood("product");
        Sdk().GoToStore();
        Sdk().ShowExit();
        Sdk().ShowHomeInterstitial();
        Sdk().OrvelShowVideo("page");
        // The two pairs are opposite corners, and the host gets width, height, x and y as whole
        // numbers cut off, not rounded: 311.6 - 10.9 = 300.7 gives 300, and 70.7 - 20.2 = 50.5
        // gives 50.
        Sdk().OrvelSdkService().Sdk().ShowNative({{10.9f, 20.2f}, {311.6f, 70.7f}}, "page");
        Sdk().TrackEvent("token", true);
        Sdk().Track("key", "{}");
    }
};

TEST_F(BridgeTest, TheStartAndEveryCallGoOverTheWireByName) {
    LaunchAtLevel(6);
    // Just the first three calls are pinned, in their order. What the rest of the launch sends is
    // left open, apart from the one SetLevel.
    EXPECT_EQ(Texts(host->calls.begin(), host->calls.begin() + 3),
              (Texts{"currentActivity.hideSplash()", "com.hostbridge.android.OVDataAgentInvoker.setLogSwitch(false)",
                     "com.hostbridge.android.OVDataAgentInvoker.setCustomShopEventPages([onsale])"}));
    EXPECT_EQ(host->CallsOf("SetLevel"), Texts{"SetLevel(6)"});

    // Drops what the launch has recorded, so the list below can be compared whole.
    host->Forget();
    CallEverything();
    EXPECT_EQ(host->calls, (Texts{
                               "currentActivity.AnalyticsLevelStart(7)",
                               "currentActivity.AnalyticsLevelFinish(7)",
                               "currentActivity.AnalyticsLevelFailed(7)",
                               R"(currentActivity.Pay("product"))",
                               "com.hostbridge.android.CallMethod.BridgeCall(37)",
                               "orvelSDKInvoker.ShowExit()",
                               R"(orvelSDKInvoker.ShowInterstitial("home"))",
                               R"(orvelSDKInvoker.ShowVideo("page"))",
                               R"(orvelSDKInvoker.ShowNative(300, 50, 10, 20, "page"))",
                               R"(com.hostbridge.android.AdjustTapper.trackEvent("token"))",
                               R"(com.hostbridge.android.OVDataAgentInvoker.trackEvents("key", "{}"))",
                           }));
    // Reporting a failed level also counts it in the player's prefs, under the number passed in
    // and not the level being played.
    EXPECT_EQ(Prefs().GetInt("Level7_FailTimes"), 1);
}

TEST_F(BridgeTest, WithTheSdkOffTheHostHearsNothing) {
    // Set before the launch and with no Forget() later, so the empty list at the end covers the
    // start as well, including the splash call.
    settings.push_back("UseSDK=false");
    LaunchAtLevel(6);
    CallEverything();
    OrvelSatisticUtil::ReportLevelFail(3);
    EXPECT_FALSE(Sdk().OrvelHasVideo("freeCoins"));
    EXPECT_EQ(host->calls, Texts{});
}

TEST_F(BridgeTest, AHostWithoutTheOptionalClassesIsLogged) {
    host->missing = {std::string(SDK::HostBridge::AttributionClass), std::string(SDK::HostBridge::StatisticClass)};
    ExpectError("AdjustTapper");
    ExpectError("Can't find the java class OrvelStatistic");
    LaunchAtLevel(6);
    Sdk().TrackEvent("token", true);
    OrvelSatisticUtil::ReportLevelFail(3);
    EXPECT_TRUE(host->tokens.empty() && host->statistics.empty());
}

// Whatever part the host lacks, the game starts, plays and saves without it, and says what is missing.
TEST_F(BridgeTest, AHostWithoutOneOfItsPartsStillPlaysAndSaves) {
    using namespace SDK::HostBridge;
    // A missing player class and a missing activity field end in the same error, since either way
    // no activity is found.
    const struct {
        std::string_view part;
        const char* error;
    } cases[] = {
        {PlayerClass, "The host has no activity"},
        {ActivityField, "The host has no activity"},
        {AdInvokerField, "The host's activity has no orvelSDKInvoker"},
        {CallMethodClass, "The host has no class com.hostbridge.android.CallMethod"},
        {DataAgentClass, "The host has no class com.hostbridge.android.OVDataAgentInvoker"},
        {StatisticClass, "Can't find the java class OrvelStatistic"},
        {AttributionClass, "The host has no class com.hostbridge.android.AdjustTapper"},
    };
    for (const auto& [part, error] : cases) {
        SCOPED_TRACE(part);
        // Each part gets a new host, so what the case before lacked doesn't add to this one.
        host = std::make_shared<ScriptedHost>();
        host->missing = {std::string(part)};
        ExpectError(error);
        // The errors add up over the cases, hence the count taken here. The check below asks for
        // more than before rather than for one, as a missing part may be missed in several places.
        const int errorsBefore = ErrorsLogged();
        LaunchAtHome(6);
        EnterLevel(6);
        WinLevel();
        WaitForWindow("SuccessWindow");
        // The restart makes the level below come from the save and not from memory.
        Restart();
        EXPECT_EQ(Game().CurPlayerLevel(), 7);
        EXPECT_GT(ErrorsLogged(), errorsBefore);
    }
}

// Whatever the game asks or tells the host, a call that fails is dropped where it is made, and a question that fails
// is a no. Each method is an error the first time it fails, and only a warning after.
TEST_F(BridgeTest, EveryCallThatFailsIsLoggedOnceAndDropped) {
    // The launch comes before the failures are set up, so its own calls succeed and the first
    // failure of each method falls inside the counted stretch.
    LaunchAtLevel(6);
    const Texts methods{"AnalyticsLevelStart",
                        "AnalyticsLevelFinish",
                        "AnalyticsLevelFailed",
                        "BridgeCall",
                        "SLog",
                        "HasVideo",
                        "ShowVideo",
                        "HasInterstitial",
                        "ShowInterstitial",
                        "HideInterstitial",
                        "HasNative",
                        "ShowNative",
                        "ShowBanner",
                        "HideBanner",
                        "SetLevel",
                        "SetHomeShowInterstitial",
                        "ShowExit",
                        "trackEvent",
                        "trackEvents"};
    // A bare method name makes the call fail whatever its arguments are.
    host->failing = {methods.begin(), methods.end()};
    for (const std::string& method : methods)
        ExpectError(method);
    const int errorsBefore = ErrorsLogged();
    // Two rounds, because the second must add no error: 19 methods failing twice or more still
    // give 19 errors.
    for (int round = 0; round < 2; ++round) {
        CallEverything();
        SDK::Orvel::OrvelSDK& ads = Sdk().OrvelSdkService().Sdk();
        // The || stops at the first yes, so all three questions are asked only because each failed
        // one answers no.
        EXPECT_FALSE(ads.HasVideo("page") || ads.HasInterstitial("page") || ads.HasNative("page"));
        ads.HideInterstitial();
        ads.ShowBanner(1);
        ads.HideBanner();
        ads.SetLevel(7);
        ads.SetHomeShowInterstitial(true);
        ::OrvelSDK::GoogleLeaderUtil::SubmitScore(5);
    }
    // Proves that each method was really reached. A name that nothing calls would otherwise test
    // nothing.
    for (const std::string& method : methods)
        EXPECT_FALSE(host->CallsOf(method).empty()) << method;
    EXPECT_EQ(ErrorsLogged() - errorsBefore, std::ssize(methods));
}

// The host is told every new player level. One that can't take it keeps neither the launch screen up nor a won level
// from its window and its record.
TEST_F(BridgeTest, AFailingSetLevelHoldsUpNeitherTheLaunchNorAWin) {
    for (const bool fromTheLaunch : {true, false}) {
        SCOPED_TRACE(fromTheLaunch ? "from the launch" : "after the launch");
        host = std::make_shared<ScriptedHost>();
        // In the first round the host fails on SetLevel(6) as well as SetLevel(7), in the second
        // on SetLevel(7) alone. Both rounds must log one error, since a second failure of the same
        // method is a warning.
        if (fromTheLaunch)
            host->failing = {"SetLevel"};
        ExpectError("SetLevel");
        const int errorsBefore = ErrorsLogged();
        LaunchAtHome(6);
        host->failing = {"SetLevel"};
        EnterLevel(6);
        WinLevel();
        WaitForWindow("SuccessWindow");
        // A call is recorded even when it fails, so both levels show up here in either round.
        EXPECT_EQ(host->CallsOf("SetLevel"), (Texts{"SetLevel(6)", "SetLevel(7)"}));
        EXPECT_EQ(ErrorsLogged(), errorsBefore + 1);
        Restart();
        EXPECT_EQ(Game().CurPlayerLevel(), 7);
    }
}

// An answer that is not yes or no counts as a failed question, which is a no: the panel offers no free booster, the
// won level shows no interstitial, and both open as they would without an ad.
TEST_F(BridgeTest, AQuestionAnsweredWithATextOrNothingOffersNoAd) {
    for (const HostValue& answer : {HostValue(std::string("true")), HostValue()}) {
        SCOPED_TRACE(answer.index());
        host = std::make_shared<ScriptedHost>();
        // The host does have an interstitial to show, so nothing but the unusable answer keeps it
        // away.
        host->interstitial = ScriptedHost::Interstitial::ShownAndClosed;
        host->answers = {{"HasVideo", answer}, {"HasInterstitial", answer}};
        ExpectError("HasVideo");
        ExpectError("HasInterstitial");
        const int errorsBefore = ErrorsLogged();
        LaunchAtHome(16);
        TapLevel(15); // a replay, for which a video would buy a free booster
        WaitFor<LevelWindow>();
        EXPECT_FALSE(Find("WithVideo"));
        TapPlay();
        WaitForBoard();
        WinLevel();
        WaitForWindow("SuccessWindow");
        // Without this the next check could pass because the game never asked.
        EXPECT_FALSE(host->CallsOf("HasInterstitial").empty());
        EXPECT_TRUE(host->CallsOf("ShowVideo").empty() && host->CallsOf("ShowInterstitial").empty());
        // One error for each of the two questions, even if a question is put more than once.
        EXPECT_EQ(ErrorsLogged(), errorsBefore + 2);
    }
}

TEST_F(BridgeTest, MalformedAndUnexpectedMessagesAreLoggedAndChangeNothing) {
    LaunchAtHome(6);
    host->Forget();
    ExpectError("json转换AdData失败，");
    ExpectError("OnSDKMessage");
    // The texts are broken in different ways: cut off, not an object, a text where a number
    // belongs, a number where an object belongs, a cut-off JSON text inside a sound one, numbers
    // far beyond an int, a number nothing handles, and no content. Each one goes to both
    // receivers.
    for (const char* text : {"{", "[]", "7", R"({"ID": "601", "eventType": "5"})",
                             R"({"ID": 601, "stringValue": "{\"State\": ", "page": []})",
                             R"({"ID": 1e40, "eventType": 1e40})", R"({"ID": 47, "eventType": 8})", "{}", " "}) {
        host->Post("SDKMessageHandle", "OnSDKMessage", text);
        host->Post("OrvelSDKListener", "onAdEvent", text);
    }
    StepFrames();
    EXPECT_TRUE(Logged("Ignored the host's message 47"));
    // Nothing may be sent back either, and the 900 coins the player started with stay as they are.
    EXPECT_EQ(host->calls, Texts{});
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
}

TEST_F(BridgeTest, TheBackKeyTheProductNumberAndTheExitAnswerArrive) {
    LaunchAtLevel(6);
    int backs = 0;
    Game().OnBackPressed().Subscribe(this, [&] { ++backs; });
    std::vector<int> products;
    Sdk().GetSDKMessageHandle().CoinBuyCallBack = [&](int number) { products.push_back(number); };

    host->Post("SDKMessageHandle", "OnSDKMessage", R"({"ID":46})");
    // The listener gets a number, not the product's name: the first two map to 1 and 9, and a name
    // without the leading part is unknown and arrives as 0.
    for (const char* sku : {"q2_tlen580217336.coins1000.99", "q2_tlen580217336.salespack_big.4999", "coins1000.99"})
        host->PostPurchase(sku, "1", false);
    // Only the exact text "true" means leaving. "True" and the empty text don't, so one event is
    // expected from four answers.
    for (const char* answer : {"false", "True", "", "true"})
        host->Post("OrvelSDKListener", "OnExit", answer);
    StepFrames();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(products, (std::vector{1, 9, 0}));
    EXPECT_EQ(host->EventsOf("userexit"), Texts{R"({"event_page":"home"})"});
}

TEST_F(BridgeTest, ADayWithAStartCountsOnce) {
    LaunchAtLevel(6);
    Restart();
    EXPECT_EQ(Prefs().GetInt("Player_AccumulatedLoginDays"), 1);
    // Days with a start are counted, not the days gone by: three days later the count goes from 1
    // to 2.
    Restart(TimeSpan::FromDays(3));
    EXPECT_EQ(Prefs().GetInt("Player_AccumulatedLoginDays"), 2);
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
