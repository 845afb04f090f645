/*
 * Drives the activities in two ways: through the screens, by winning levels, closing windows and
 * tapping entries, or by handing the activity service a made-up result. The constructor only
 * registers the plain campaign; it is installed at each launch, so a test still has to launch the
 * game before it uses the rest. The desktop variant differs in the host that it launches with.
 */
#include "support/game/ActivityTest.h"

#include "activities/core/ActivityEntry.h"
#include "activities/core/ActivityEntryService.h"
#include "app/host/DesktopHost.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "engine/assets/Assets.h"
#include "shell/level/GameStatisticsData.h"
#include "support/board/DrawnLevel.h"

namespace Tessel::Framework::MatchGame::test {

using namespace engine;

namespace {

Handle<Window> Front() {
    return GameStart::Instance().WindowService().WindowContainer()->Current();
}

Handle<ActivityEntry> EntryOf(int activityId) {
    const Object& windows = GameStart::Instance().WindowService().WindowContainer()->Owner();
    return windows.GetInChildren<ActivityEntryService>()->TryGetActivityEntryByID(activityId);
}

} // namespace

ActivityTest::ActivityTest() {
    // Kept as a function because assets can be overridden only once Boot has created the game, and
    // again after each restart.
    overrideAssets = [] {
        using namespace EliminateModule::test;
        InstallCampaign(DrawLevel(RandomBoard(), {.targets = {{EliminateModule::EliminateItemType::Match1, 99}}}), 40,
                        {.oneStar = 1000, .twoStars = 15000, .threeStars = 20000});
    };
}

void ActivityTest::Reach(const std::string& window) {
    // The home and loading screens are waited out, not closed. For the same reason Reach can't be
    // used to wait for either of them.
    const auto isPopup = [] {
        return Front() && Front()->IsOpen() && FrontWindow() != "MainMenuWindow" &&
               FrontWindow() != "GameLoadingWindow";
    };
    // The limit ends the test when one window keeps coming back: after 30 closed windows it
    // throws.
    for (int closed = 0; closed < 30; ++closed) {
        WaitUntil(window, isPopup);
        if (FrontWindow() == window)
            return;
        CloseFrontWindow();
    }
    throw Error("{} never came.", window);
}

void ActivityTest::PlayAndWin(int level) {
    EnterLevel(level);
    WinLevel();
    WaitForWindow("SuccessWindow", 120);
    CloseFrontWindow();
}

void ActivityTest::TakeReward() {
    WaitForWindow("RewardGetCommonWindow");
    CloseFrontWindow();
}

void ActivityTest::TapEntry(int activityId) {
    // The entry must exist, or there is nothing to dereference; HasEntry tells. EntryText has the
    // same precondition.
    Tap(EntryOf(activityId)->Owner());
}

bool ActivityTest::HasEntry(int activityId) {
    return static_cast<bool>(EntryOf(activityId));
}

std::string ActivityTest::EntryText(int activityId) {
    return EntryOf(activityId)->MainTextStr();
}

void ActivityTest::ReportWin(const Statistics& statistics, bool isLevelUp, int bonusCoins) {
    Game().ActivityService().ActivityCheck(
        GameStatisticsData(1, true, isLevelUp, false, TaskCheckPosition::GameWin, bonusCoins, &statistics));
}

void ActivityTest::ReportLoss() {
    Game().ActivityService().ActivityCheck(
        GameStatisticsData(1, false, false, false, TaskCheckPosition::GameLose, 0, nullptr));
}

int ActivityTest::Owned(KnapItemType kind) {
    return Game().KnapsackService().GetItemCount(kind);
}

void ActivityTest::UseTable(std::string_view name, std::string rows) {
    Assets::Override(Format("tables/{}.json", name), std::move(rows));
}

DesktopActivityTest::DesktopActivityTest() {
    // Boot prefers this host to the scripted one, so it has to be set before the launch.
    otherHost = std::make_shared<DesktopHost>();
}

void DesktopActivityTest::Answer(std::string_view button) {
    // The first half second gives the dialog time to come up, the second gives the answer time to
    // take effect.
    StepSeconds(0.5f);
    Tap(button);
    StepSeconds(0.5f);
}

} // namespace Tessel::Framework::MatchGame::test
