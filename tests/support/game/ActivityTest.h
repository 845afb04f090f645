#pragma once

#include "activities/core/Activity.h"
#include "activities/core/ActivityService.h"
#include "board/play/results/EliminateStatisticsData.h"
#include "economy/inventory/KnapItemType.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {

// The fixture for tests of the activities and promotions. Its forty levels are plain boards, so that no lesson or
// obstacle of the campaign stands between a test and the activity that it is about.
class ActivityTest : public GameTest {
protected:
    using Statistics = EliminateModule::EliminateStatisticsData;

    ActivityTest();

    // Closes whatever comes first, until that window is open in front.
    void Reach(const std::string& window);
    // From the home screen through the level, until its won window has been closed.
    void PlayAndWin(int level);
    // Waits for the reward window and closes it.
    void TakeReward();
    // Taps an activity's entry on the home screen.
    void TapEntry(int activityId);
    static bool HasEntry(int activityId);
    static std::string EntryText(int activityId);

    // Tell the activities of a result, without a level being played.
    static void ReportWin(const Statistics& statistics = {}, bool isLevelUp = true, int bonusCoins = 0);
    static void ReportLoss();

    static Activity& ActivityOf(int id) { return *Game().ActivityService().GetActivityByID(id); }
    static int Owned(KnapItemType kind);
    // Serves JSON rows in place of a table. For a launch's `Prepare`.
    static void UseTable(std::string_view name, std::string rows);
};

// The same with the desktop's own videos and store, as a player has them.
class DesktopActivityTest : public ActivityTest {
protected:
    DesktopActivityTest();
    // Presses "Yes" or "No" on the host's dialog. "No" skips a video.
    void Answer(std::string_view button);
};

} // namespace Tessel::Framework::MatchGame::test
