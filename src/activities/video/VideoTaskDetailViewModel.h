#pragma once

#include "activities/common/PromotionViewModel.h"
#include "economy/sdk/OrvelAdData.h"

#include <memory>
#include <vector>

namespace Tessel::Framework::MatchGame {

class CountdownInfo;
class Task;
struct KnapsackItemRow;

enum class VideoSlotState {
    Countdown, // the first slot, between two rounds
    Locked,    // not yet its turn
    NoVideo,   // its turn, but there is nothing to watch
    Video,
    Claim,
    Received,
};

// One of the three slots of the video task window: a task's reward, and the one thing that can be done about it.
class VideoTaskDetailViewModel : public PromotionViewModel {
public:
    // `countdown` is the wait between two rounds, or null.
    void Show(Task& shown, std::shared_ptr<CountdownInfo> countdown, int slotIndex);
    void UnSubscribeEvents();

    engine::Property<VideoSlotState> State{VideoSlotState::Locked};
    engine::Property<std::vector<const KnapsackItemRow*>> Rewards;
    TextProperty TitleText, ClaimButtonText, CountdownText;
    ClickCommand ClaimCommand{[this] { OnClaimClick(); }};

private:
    bool IsCountdown() const;
    bool IsFree() const;
    VideoSlotState ChooseState() const;
    void UpdateViewState();
    void OnTaskChanged(Task& changed);
    void OnAdLoaded(const OrvelAdData& adData);
    void ShowTimeLeft(CountdownInfo& countdown);
    void OnClaimClick();
    void Claim();

    Task* task = nullptr;
    int taskIndex = 0;
    std::shared_ptr<CountdownInfo> countdownInfo;
};

} // namespace Tessel::Framework::MatchGame
