/*
 * Maps the fields of a task row to their config columns, then derives the number list from
 * subType, so that "1|2" becomes 1 and 2. Parse needs ID and subType to be filled in first.
 */
#include "activities/tasks/TaskData.h"

#include "activities/common/ActivityTools.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void TaskRow::Describe(Fields& f) {
    f.Required("ID", ID);
    f("type", type);
    f("subType", subType);
    f("number", number);
    f("rule", rule);
    f("process", process);
    f("GiftConfigureID", GiftConfigureID);
    f("icon", icon);
    f("background", background);
    f("complete", complete);
}

void TaskRow::Parse() {
    subTypeList = ActivityTools::ParseNumbers(subType, '|', Format("task {}, subType", ID));
}

} // namespace Tessel::Framework::MatchGame
