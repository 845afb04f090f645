#pragma once

#include "shell/config/ConfigureDataBase.h"

namespace Tessel::Framework::MatchGame {

struct DailyBonusRow {
    void Describe(engine::Fields& fields);
    int Key() const { return day; }

    int day = 0;
    int propID = 0;             // a gift
    int UnavailableDayIcon = 0; // what the day shows until it is reached
};

// The rewards of the seven-day bonus, by day.
class DailyBonusData : public ConfigureDataBase<DailyBonusRow> {
public:
    static constexpr std::string_view Name = "DailyBonusData";
    enum class EarnType { Received, Active, Unavailable };
};

} // namespace Tessel::Framework::MatchGame
