/*
 * Checks the rules of activities and their tasks: when an activity is open, which table rows are
 * refused, what each type of task counts, and how progress shows on the bar, in analytics and in
 * the tip. Most tests launch the game with small JSON tables, report wins or losses, and compare
 * the progress of the tasks in order. A launch has to come first, since the helpers look up
 * activity 1 in the running game.
 */
#include "activities/special/SpecialActivityViewModel.h"
#include "activities/tasks/TaskCheckTips.h"
#include "engine/core/Clock.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "support/game/ActivityTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

template <class Table>
Table TableOf(std::string_view rows) {
    Table table;
    table.Read(Document::Parse("rows", rows).Root());
    return table;
}

class ActivityRules : public ActivityTest {
protected:
    // One activity, number 1, with these tasks.
    void LaunchWithTasks(const std::string& sequences, const std::string& tasks, int level = 0) {
        LaunchAtHome(7, [&](PlayerPrefService&) {
            UseTable("TaskData", tasks);
            // Doubled braces are literal ones for `Format`. Each entry of `task` pairs a task's ID
            // with its sequence, as in "3:2|1:1".
            UseTable("ActivityData", Format(R"([{{"ID": 1, "regular": "0", "icon": 410, "level": {}, "task": "{}"}}])",
                                            level, sequences));
        });
    }
    static Task& TaskAt(int index) { return ActivityOf(1).GetTaskByIndex(index); }
    static std::vector<int> Progress() {
        std::vector<int> progress;
        for (int index = 0; index < ActivityOf(1).TaskCount(); ++index)
            progress.push_back(TaskAt(index).Process());
        return progress;
    }
};

TEST_F(ActivityRules, DatesWeekdaysAndLevelDecideWhetherItIsOpen) {
    using enum ActivityState;
    // A Monday at noon, also used as the first launch. Being off midnight, it shows that a
    // newcomer's days run from the hour of that launch.
    const DateTime monday(2026, 3, 2, 12);
    LaunchAtLevel(7);
    Prefs().SetFirstLaunchDateTimeTicks(monday.Ticks());
    // The end holds through 23:59:00 and is over just after, so the "xx" for the seconds must
    // neither fail nor extend it.
    const std::string may = R"("type": 3, "regular": "0", "open": "2024/05/01 10:00", "end": "2024/05/07 23:59:xx")";
    // Both dates are spans. It opens 1 day after the first launch and lasts 2 days 12 hours from
    // there, so 3.5 days is still in action and 3.6 is out of date.
    const std::string newcomer = R"("type": 2, "regular": "0", "open": "0/0/1 00:00", "end": "0/0/2 12:00")";
    // State and openness are separate: at player level 7, an activity with level 7 is in action
    // yet not open, while level 6 is open. The cases also show that a regular of 0 admits any
    // weekday, as "0|3" is open on a Monday.
    const struct {
        std::string fields;
        DateTime now;
        ActivityState state;
        bool open;
    } cases[] = {
        {may, DateTime(2024, 5, 1, 9, 59, 59), NotOpen, false},
        {may, DateTime(2024, 5, 1, 10), InAction, true},
        {may, DateTime(2024, 5, 7, 23, 59), InAction, true},
        {may, DateTime(2024, 5, 7, 23, 59) + TimeSpan{1}, OutOfDate, false},
        {newcomer, monday.AddHours(23), NotOpen, false},
        {newcomer, monday.AddDays(3.5), InAction, true},
        {newcomer, monday.AddDays(3.6), OutOfDate, false},
        {R"("regular": "6|7")", monday, RegularClosed, false},
        {R"("regular": "6|7")", monday.AddDays(6), InAction, true},
        {R"("regular": "0|3")", monday, InAction, true},
        {R"("regular": "0", "close": 1)", monday, NotOpen, false},
        {R"("regular": "0", "level": 7)", monday, InAction, false},
        {R"("regular": "0", "level": 6)", monday, InAction, true},
    };
    for (const auto& [fields, now, state, open] : cases) {
        SCOPED_TRACE(fields + " at " + now.ToString());
        Clock::Set(now);
        const auto table = TableOf<ActivityData>(R"([{"ID": 1, "task": "1:1", )" + fields + "}]");
        const Activity activity(*table.GetItem(1));
        EXPECT_EQ(activity.State(), state);
        EXPECT_EQ(activity.IsOpening(), open);
    }
}

TEST_F(ActivityRules, AFaultyRowIsRefusedByName) {
    LaunchAtLevel(7);
    // Each row has a single fault, so the message can be tied to it. The last names the task
    // instead of the activity, because the fault lies in the task's row.
    const std::pair<std::string, std::string> cases[] = {
        {R"("regular": "0", "task": "1:1", "type": 3, "open": "2024/02/30 10:00")",
         "日期配置有误，请检查, activity 77"},
        {R"("regular": "0", "task": "1:1", "type": 3, "open": "2024/05/01")", "日期配置有误，请检查, activity 77"},
        {R"("regular": "0", "task": "1:1", "type": 2, "open": "0/x/1 00:00")", "日期配置有误，请检查, activity 77"},
        {R"("regular": "0", "task": "1:1", "type": 4)", "activity 77: type 4"},
        {R"("regular": "", "task": "1:1")", "activity 77, regular"},
        {R"("regular": "0", "task": "1")", "activity 77, task"},
        {R"("regular": "0", "task": "2:1")", "task 2: type 0"},
    };
    const auto tasks = TableOf<TaskData>(R"([{"ID": 2}])");
    for (const auto& [fields, message] : cases) {
        try {
            const auto activities = TableOf<ActivityData>(R"([{"ID": 77, )" + fields + "}]");
            // Has to be inside the `try` as well: the tasks are handed over only here, so a bad
            // task can't show while the activities are read.
            const ActivityService service(activities, tasks);
            ADD_FAILURE() << fields << " was accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(ActivityRules, EachTypeOfTaskCountsItsOwnResults) {
    // ID 9 has no row among the tasks and is left out, which is why six values are expected for
    // seven entries.
    LaunchWithTasks("1:1|2:1|3:1|4:1|5:1|6:1|9:1", R"([
        {"ID": 1, "type": 1, "number": 9}, {"ID": 2, "type": 2, "number": 9},
        {"ID": 3, "type": 3, "number": 30, "subType": "1|2"}, {"ID": 4, "type": 4, "number": 9, "subType": "7"},
        {"ID": 5, "type": 5, "number": 100}, {"ID": 6, "type": 6, "number": 9}])");
    // Task 3 counts items 1 and 2, so a win adds 7 + 5 = 12 and the 50 of item 3 is ignored. Task
    // 4 takes only reaction 7, adding 2.
    const Statistics board{.itemDestroyCounter = {{1, 7}, {2, 5}, {3, 50}}, .reactCounter = {{7, 2}, {8, 4}}};
    ReportWin(board, true, 25);
    ReportWin(board, true, 25);
    EXPECT_EQ(Progress(), (std::vector{2, 2, 24, 4, 50, 0}));

    // Two videos are played, but the video task rises by just one.
    host->PlayVideo("VideoTask");
    host->PlayVideo("StarBox");
    StepFrames(5);
    EXPECT_EQ(Progress(), (std::vector{2, 2, 24, 4, 50, 1})) << "a video must not end the streak";

    // A replay adds nothing to the first and fifth tasks and drops the streak from 2 to 1. The
    // item task would reach 24 + 12 = 36 and stops at its goal of 30, though its last check still
    // reports the full 12.
    ReportWin(board, false, 25);
    EXPECT_EQ(Progress(), (std::vector{2, 1, 30, 6, 50, 1})) << "a replay";
    EXPECT_EQ(TaskAt(2).LastCheckInfo(), (TaskCheckInfo{true, 12, true}));
    EXPECT_TRUE(TaskAt(2).NewGiftCanReceive());

    // A loss clears the streak and leaves the other counts as they were.
    ReportLoss();
    EXPECT_EQ(Progress(), (std::vector{2, 0, 30, 6, 50, 1}));
}

TEST_F(ActivityRules, OnlyTheCurrentSequenceCountsAndOnlyItsKindOfResult) {
    // The tasks are ordered by sequence, so task 3, listed first with sequence 2, comes last in
    // the progress.
    LaunchWithTasks("3:2|1:1|2:1", R"([{"ID": 1, "type": 2, "number": 2, "rule": 1},
        {"ID": 2, "type": 3, "number": 2, "subType": "1", "complete": 1}, {"ID": 3, "type": 1, "number": 5}])");
    const Statistics board{.itemDestroyCounter = {{1, 5}}};
    // The replay counts for task 1 but not for task 2, which has `complete` set. The loss then
    // leaves task 1 at 1, unlike the streak without a `rule` in the test above.
    ReportWin(board, false);
    ReportLoss();
    EXPECT_EQ(Progress(), (std::vector{1, 0, 0}));
    // This win finishes sequence 1, with the 5 items capped at 2. It doesn't also count for task
    // 3, which starts with the next win.
    ReportWin(board);
    EXPECT_EQ(Progress(), (std::vector{2, 2, 0}));
    EXPECT_FALSE(ActivityOf(1).NeedToHint());
    ReportWin(board);
    EXPECT_EQ(Progress(), (std::vector{2, 2, 1}));
    EXPECT_TRUE(ActivityOf(1).NeedToHint());

    Game().ActivityService().ClearData();
    EXPECT_EQ(Progress(), (std::vector{0, 0, 0}));
}

TEST_F(ActivityRules, TheWinThatOpensAnActivityCountsForIt) {
    LaunchWithTasks("1:1", R"([{"ID": 1, "type": 1, "number": 3}])", 7);
    ReportWin();
    EXPECT_EQ(TaskAt(0).Process(), 0);
    // Raised before the win is reported, so the activity is closed when the level is played and
    // open by the time the result is counted.
    Prefs().SetPlayerLevel(8);
    ReportWin();
    EXPECT_EQ(TaskAt(0).Process(), 1);
}

TEST_F(ActivityRules, TheSpecialBarGivesEachGoalAnEqualSection) {
    // With goals of 10, 30 and 60, a score of 20 fills the first third and half of the second, as
    // (20 - 10) / (30 - 10) = 0.5. That makes (1 + 0.5) / 3 = 0.5.
    LaunchWithTasks("1:1|2:1|3:1", R"([{"ID": 1, "type": 5, "number": 10}, {"ID": 2, "type": 5, "number": 30},
                                       {"ID": 3, "type": 5, "number": 60}])");
    ReportWin({}, true, 20);
    EXPECT_FLOAT_EQ(SpecialActivityViewModel::CalculateTaskProcess(ActivityOf(1)), 0.5f);
    ReportWin({}, true, 99);
    EXPECT_FLOAT_EQ(SpecialActivityViewModel::CalculateTaskProcess(ActivityOf(1)), 1);
}

TEST_F(ActivityRules, ACompletedTaskWithoutAWindowDoesNotHoldUpTheHomeScreen) {
    const auto tables = [](PlayerPrefService&) {
        UseTable("TaskData", R"([{"ID": 1, "type": 1, "number": 1}])");
        UseTable("ActivityData",
                 R"([{"ID": 1, "regular": "0", "icon": 410, "entrance": 1, "window": 5, "task": "1:1"}])");
    };
    LaunchAtHome(7, tables);
    ReportWin();
    // The second launch must find the task already done, so the progress has to outlast the first
    // one.
    LaunchAtHome(7, tables);
    EXPECT_TRUE(TaskAt(0).IsDone());
    EXPECT_TRUE(Game().MainMeunInteractable());
}

TEST_F(ActivityRules, ProgressIsCountedForAnalytics) {
    LaunchAtHome(32);
    const auto counted = [this](std::string_view event) { return host->TimesCounted(event); };
    // An amount of 230 passes the marks at 100 and 200 but not 300, and each mark passed is
    // counted once.
    ReportWin({.itemDestroyCounter = {{1, 900}}, .CollectionCounter = {1, 230}});
    for (const char* event : {"1_xmas_start_act", "1_xmas_pass1_act", "1_xmas_pass2_act", "2_daily1_start_act",
                              "2_window4_amount100_act", "2_window4_amount200_act", "2_window4_lv1_act"})
        EXPECT_EQ(counted(event), 1) << event;
    for (const char* event : {"1_xmas_pass3_act", "2_daily1_pass_act", "2_window4_amount300_act"})
        EXPECT_EQ(counted(event), 0) << event;
    // One win wasn't enough for the daily pass. After three it must have been counted exactly
    // once.
    ReportWin();
    ReportWin();
    EXPECT_EQ(counted("2_daily1_pass_act"), 1);
}

TEST_F(ActivityRules, TheTaskTipFliesOnlyAfterProgress) {
    LaunchWithTasks("1:1", R"([{"ID": 1, "type": 5, "number": 50, "icon": 410}])");
    const auto object = Template::Parse("tips", R"({
        "TaskCheckTips": {"taskSource": "From", "taskTarget": "To", "taskSourceIcon": "From", "taskTargetIcon": "To",
                          "countText": "Count", "animator": "."},
        "Animator": {"controller": {"states": {"bump": {"when": "scale", "length": 9}}}},
        "children": {"From": {"Image": {}}, "To": {"position": [300, -1900], "Image": {}}, "Count": {"Text": {}}}})")
                            .Instantiate();
    const auto tips = object->Get<TaskCheckTips>();
    tips->Initialize();
    // Nothing has been gained yet, so the tip hides itself.
    tips->SetActivity(&ActivityOf(1));
    EXPECT_FALSE(object->IsActive());

    ReportWin({}, true, 12);
    // Set again after the win so that the tip picks up the 12 just gained, which it shows instead
    // of the goal of 50.
    tips->SetActivity(&ActivityOf(1));
    EXPECT_EQ(object->GetInChildren<Text>()->GetText(), "12");
    tips->StartAnimtaion();
    StepSeconds(1);
    EXPECT_EQ(object->Find("From")->LocalPosition(), Vec2(300, 20));
    EXPECT_FALSE(object->Find("From")->IsActive());
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
