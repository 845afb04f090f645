#pragma once

#include "shell/config/ConfigureDataBase.h"

#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

enum class ActivityType { LongTime = 1, GreenHand, TimeLimit };
enum class ActivityProcessType { LastIndexTask, TotalTask };

// The values of a row's `window`.
enum ActivityWindowKind { SpecialWindowKind = 1, DailyWindowKind, VideoTaskWindowKind, CollectionWindowKind };

struct ActivityRow {
    struct TaskSequence {
        int TaskID = 0;
        int TaskSeq = 0;
    };

    void Describe(engine::Fields& fields);
    // Derives the lists from the texts. Throws an error that names the row when a text is malformed.
    void Parse();
    int Key() const { return ID; }

    int ID = 0;
    std::string name;
    ActivityType type = ActivityType::LongTime;
    int nature = 0;
    // "year/month/day hours:minutes": dates for a time limit; for a green hand, the wait after the first launch and
    // the length.
    std::string open;
    std::string end;
    std::string regular; // weekdays, "6|7"; Monday is 1, and 0 is every day
    int close = 0;
    int position = 0; // below 0: no entry on the home screen
    int entrance = 0; // 1: the window opens by itself once a day
    std::string task; // "id:sequence|id:sequence"
    int language = 0; // the title's text id
    int describe = 0;
    int window = 0;
    int use = 0;
    int icon = 0;
    int background = 0;
    std::string Relation; // sub-activities, "id|id"
    int reset = 0;        // not 0: the tasks start afresh every day
    std::vector<int> regularList;
    std::vector<TaskSequence> taskSequences;
    std::vector<int> subActivityList;
    int level = 0; // open only to players above it
    ActivityProcessType processType = ActivityProcessType::LastIndexTask;
    std::string iconSize;        // "width*height"
    engine::Vec2 IconSize{0, 0}; // zero: the picture's own size
};

// The activities: when each is open, its window, its entry and its tasks.
class ActivityData : public ConfigureDataBase<ActivityRow> {
public:
    static constexpr std::string_view Name = "ActivityData";
    using TaskSequence = ActivityRow::TaskSequence;
};

} // namespace Tessel::Framework::MatchGame
