#pragma once

#include "engine/core/DateTime.h"

#include <functional>

namespace PublicTools_Kelvast {

// The shape of a daily sign-in reward: a cycle of days, four exchangeable rules, and a gate for new players.
class DailyActivityService {
public:
    struct Rules {
        bool IsComplete() const { return InTheSameDay && GetCurrentIndex && GetLastEarnTime && DailyBonusDisplay; }

        // Whether a time counts as the day of the last claim.
        std::function<bool(engine::DateTime)> InTheSameDay;
        // The day that the next claim takes, from 0.
        std::function<int()> GetCurrentIndex;
        // The zero date when there was no claim yet.
        std::function<engine::DateTime()> GetLastEarnTime;
        std::function<void(int currentDay, int totalDay, std::function<void()> onWindowHide)> DailyBonusDisplay;
    };

    virtual ~DailyActivityService() = default;

    // The base keeps the period only; a derived service installs the rules.
    virtual void Init(int period, const Rules& given);
    virtual void ClearData() { rules = {}; }
    virtual bool DailyActivityDetect(engine::DateTime loginTime);
    virtual void SetActivityTime(engine::DateTime earnTime, int earnIndex) = 0;
    int ActivityPeriod() const { return activityPeriod; }

protected:
    Rules rules;
    // As read by the latest same-day test.
    engine::DateTime LastEarnTime;

private:
    int activityPeriod = 0;
};

} // namespace PublicTools_Kelvast
