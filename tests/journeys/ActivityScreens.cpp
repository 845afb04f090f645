// Opens every activity window in every language, and leaves a screenshot of each.
#include "activities/offer/OnSaleService.h"
#include "activities/rush/RushLevelService.h"
#include "activities/rush/RushTips.h"
#include "activities/starbox/StarBoxService.h"
#include "engine/scene/Template.h"
#include "support/game/ActivityTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

// The parameter is the language, which also ends the name of each screenshot, so the languages
// don't overwrite each other's pictures.
class ActivityScreens : public ActivityTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Time passes first, so that windows are open and their animations have run before the texts
    // are measured. A name may be used once per language, or the later picture replaces the
    // earlier.
    void Look(std::string_view name, float afterSeconds = 1) {
        SCOPED_TRACE(name);
        StepSeconds(afterSeconds);
        ExpectTextsFit();
        Screenshot(Format("activity_{}_{}", name, GetParam()));
    }
    void LookAndLeave(std::string_view name) {
        Look(name);
        GoHome();
    }
};

TEST_P(ActivityScreens, EveryTextFits) {
    systemLanguage = GetParam();
    LaunchAtHome(32, [](PlayerPrefService& prefs) { prefs.SetInt(StarBoxService::StarBoxStarNumKey, 13); });
    PlayAndWin(7);
    WaitForWindow("FreeGiftsWindow");
    LookAndLeave("gifts");
    // Progress is made before the home screen is pictured, so that entries and windows show
    // numbers rather than zeros.
    ReportWin({.itemDestroyCounter = {{1, 1000}}, .CollectionCounter = {1, 85}});
    Game().RushLevelService().RushSucceed();
    Game().RushLevelService().RushSucceed();
    // Marks one task as claimed without paying it, so that the window shows a claimed task next to
    // others.
    ActivityOf(10001).GetTaskByIndex(0).SetAlreadyReceived();
    Look("entries");

    for (int day = 1; day <= 7; ++day) {
        // Opened by id, 20001 to 20007, because the home screen offers only the current weekday's.
        Game().OpenDailyActivityWindow("home", 20000 + day, {});
        LookAndLeave(Format("daily{}", day));
    }
    TapEntry(10001);
    Tap("Task4");
    Look("special");
    Tap("Anywhere");
    GoHome();
    TapEntry(30001);
    Look("collection");
    Tap("Info");
    LookAndLeave("guide");
    TapEntry(20008);
    Tap("Slot1/Claim");
    LookAndLeave("video");

    Game().OpenRushIntroduceWindow(RushEntry::HomeEntry, {}, {});
    LookAndLeave("rush");
    Game().OpenLotteryWindow("home", {});
    LookAndLeave("lottery");
    Game().OpenFreeCoinsWindow("freeCoinsAfterCloseShop");
    LookAndLeave("coins");
    Game().OpenEnjoyWindow();
    LookAndLeave("rating");
    Game().OnSaleService().TryOpenOnSaleWindow("home", {});
    LookAndLeave("offer");
    Game().OpenDailyBonusWindow(3, 7, {});
    // Waits longer than the default second, as the chest's cards do below.
    Look("bonus", 3.5f);
    GoHome();

    // Pictured before the win that follows, which brings the stars for the reward window.
    Game().OpenStarBoxWindow("home");
    LookAndLeave("stars");
    Game().StarBoxService().OnGameWinned(30, 0, 9);
    Game().OpenStarBoxRewardWindow();
    Look("chest");
    Tap("Open");
    Look("cards", 4);
    GoHome();

    const Handle<Object> home = Game().WindowService().WindowContainer()->Owner();
    // The tips are no windows of their own, so they are placed straight into the window container,
    // 200 above and 200 below the anchor, where one picture shows both.
    for (const auto& [name, y] : {std::pair{"rush/RushRewardTips", 200}, {"rush/RushFailureTips", -200}}) {
        const Handle<Object> tips = Template::Load(name).Instantiate(home);
        tips->SetAnchoredPosition({0, y});
        tips->Get<RushTips>()->Refresh();
    }
    Look("tips");
}

// The language itself names each test, so every entry of GAME_LANGUAGES has to be unique and made
// of letters, digits or underscores, as GoogleTest demands of names.
INSTANTIATE_TEST_SUITE_P(Languages, ActivityScreens, ::testing::ValuesIn(GAME_LANGUAGES),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace Tessel::Framework::MatchGame::test
