#pragma once

#include "activities/bonus/DailyActivityService.h"

namespace PublicTools_Kelvast {

// The seven-day bonus: one claim per calendar day, each taking the next day of the cycle however long it has been.
class SevenDailyBonusService : public DailyActivityService {
public:
    static constexpr const char* LASTEARNTIME_SEVENDAY = "LASTEARNTIME_SEVENDAY";
    static constexpr const char* LASTEARNINDEX_SEVENDAY = "LASTEARNINDEX_SEVENDAY";
    static constexpr const char* VideoPage = "dailyBonus";
    static constexpr int Days = 7;

    // The cycle is always seven days long. Unless all four rules are given, its own apply.
    void Init(int period, const Rules& given) override;
    bool DailyActivityDetect(engine::DateTime loginTime) override;
    void SetActivityTime(engine::DateTime earnTime, int earnIndex) override;

    bool HasDailyBonus();
    // The day, from 0, that HasDailyBonus has just found due.
    int DueDay() const;
    // Opens the window at that day.
    void DailyBonusDisplayAuto(std::function<void()> onWindowHide);

private:
    bool CheckSameDayFunc(engine::DateTime time);
    static int GetCurrentIndexFunc();
    static engine::DateTime GetLastEarnTimeFunc();
    static void DailyBonusDisplayFunc(int currentDay, int totalDay, std::function<void()> onWindowHide);
};

} // namespace PublicTools_Kelvast
