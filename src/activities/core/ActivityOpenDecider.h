#pragma once

#include "activities/core/ActivityData.h"
#include "engine/core/DateTime.h"

#include <memory>

namespace Tessel::Framework::MatchGame {

class Activity;

// Turns the date texts of an activity's row into its start and end, once per run. Each opening rule is a subclass.
class ActivityOpenDecider {
public:
    // The dates are computed already. Throws for an unknown type or a malformed date.
    static std::unique_ptr<ActivityOpenDecider> CreateInstance(const MatchGame::Activity& activity, ActivityType type);

    explicit ActivityOpenDecider(const MatchGame::Activity& activity) : activity(activity) {}
    virtual ~ActivityOpenDecider() = default;

    virtual ActivityType Type() const = 0;
    // Both bounds count.
    bool IsInAction() const;
    engine::DateTime StartDate() const { return startDate; }
    engine::DateTime EndDate() const { return endDate; }
    const MatchGame::Activity& Activity() const { return activity; }

protected:
    virtual void TransformDate() = 0;

    engine::DateTime startDate;
    engine::DateTime endDate;

private:
    const MatchGame::Activity& activity;
};

} // namespace Tessel::Framework::MatchGame
