#pragma once

#include "activities/common/PromotionViewModel.h"
#include "engine/core/DateTime.h"

#include <utility>

namespace Tessel::Framework::MatchGame {

class Activity;

// The base of the view-models of the four windows that show a row of the activity table.
class ActivityViewModel : public PromotionViewModel {
public:
    using ActivityAction = std::function<void(MatchGame::Activity*)>;

    explicit ActivityViewModel(int activityId) : activityId(activityId) {}

    int ActivityId() const { return activityId; }
    // For the next showing.
    void SetActivityById(int id) { activityId = id; }
    // Null for an id that is not in the table.
    MatchGame::Activity* Activity() const;

    // Runs once, at the next hide, in place of any that was waiting.
    void SetOnWindowHide(ActivityAction callback) { onWindowHide = std::move(callback); }

    void OnHide() override;

protected:
    // Calls back with the activity's time left: at once, and then every second until the window hides.
    void FollowCountdown(std::function<void(engine::TimeSpan)> show);
    std::string TrackId() const { return std::to_string(activityId); }
    // What the close button does after its sound.
    void Close(const engine::InteractionRequest& request);

private:
    int activityId;
    ActivityAction onWindowHide;
};

} // namespace Tessel::Framework::MatchGame
