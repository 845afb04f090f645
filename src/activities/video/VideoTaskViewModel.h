#pragma once

#include "activities/core/ActivityViewModel.h"
#include "activities/video/VideoTaskDetailViewModel.h"

#include <array>

namespace Tessel::Framework::MatchGame {

// The video tasks, three to a round with a wait between rounds, and the goal for all of them, which is the first task
// of the activity's first sub-activity.
class VideoTaskViewModel : public ActivityViewModel {
public:
    static constexpr int TaskCount = 3;
    static constexpr int CdTime = 10; // minutes

    // Throws, naming the row, unless the activity has whole rounds and a goal.
    explicit VideoTaskViewModel(int activityId);
    void OnShow() override;
    void OnHide() override;

    Task& SecondActivityTask() const { return *secondActivityTask; }

    std::array<std::shared_ptr<VideoTaskDetailViewModel>, TaskCount> Slots;
    TextProperty TitleText, TargetText, ProcessText;
    engine::Property<float> Process;
    // The goal's chest has to be drawn anew.
    engine::InteractionRequest GoalChanged;
    ClickCommand CloseCommand{[this] { Close(DismissRequest); }};

private:
    bool IsRoundFinished(int firstTask) const;
    engine::DateTime NextRoundTime() const;
    void ShowRound();
    void RestartCountdown();
    void DropCountdown();
    void ShowGoal();
    void OnTaskProcessChanged(Task& task);
    void OnTaskStateChanged(Task& task);

    MatchGame::Activity* mainActivity;
    Task* secondActivityTask = nullptr;
    int firstShowingTask = 0;
    std::shared_ptr<CountdownInfo> countdownInfo;
};

} // namespace Tessel::Framework::MatchGame
