#pragma once

#include "shell/config/ConfigureDataBase.h"

#include <string>

namespace Tessel::Framework::MatchGame {

// The rules of one advertising page. A limit below 0 does not apply.
struct AdRow {
    // Free for players who have not paid, once they have the level.
    static constexpr int PassiveType = 0;
    // Counted, and the counts start again every day.
    static constexpr int DailyType = 1;

    void Describe(engine::Fields& fields);

    std::string VideoID{}; // the page
    int LevelLimit = -1;
    int CdSeconds = 0;
    int LocalTimesPerEachDay = -1;
    int GlobalTimesPerEachDay = -1; // for the whole group
    int VideoType = PassiveType;
    int VideoGroup = -1;
    int GiveImmediately = 0;
    int Enable = 1; // below 1 the page is always allowed
    // The counter event of a completed video; {0} is the page's count of the day.
    std::string WatchVideoCompletedEventID{};
    std::string EventPage{};
    std::string GoToEventPage{};
};

// The advertising pages, looked up by name.
class AdData : public ConfigureDataBase<AdRow> {
public:
    static constexpr std::string_view Name = "AdData";

    // Of two rows for one page the later one counts.
    const Item* GetItem(std::string_view page) const;
};

} // namespace Tessel::Framework::MatchGame
