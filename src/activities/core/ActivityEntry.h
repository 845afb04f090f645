#pragma once

#include "screens/home/MainMenuServiceEntry.h"

namespace Tessel::Framework::MatchGame {

class Activity;
class Task;

// An activity's button on the home screen, with its progress and its time left.
class ActivityEntry : public MainMenuServiceEntry {
public:
    void Initialize(MatchGame::Activity& shown);
    // It listens to taps, progress and the countdown only between these two.
    void Active();
    void UnActive();

    MatchGame::Activity* Activity() const { return activity; }
    engine::Handle<MatchGame::ServiceHintEntity> ServiceHintEntity() const { return GetServiceHintEntity(); }

private:
    void ShowIcon();
    void OnClick();
    void OnTaskProcessChanged(Task& task);

    MatchGame::Activity* activity = nullptr;
};

} // namespace Tessel::Framework::MatchGame
