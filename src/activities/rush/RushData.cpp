/*
 * Reads one rush row and turns its reward text into prop IDs.
 */
#include "activities/rush/RushData.h"

#include "activities/common/ActivityTools.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void RushRow::Describe(Fields& f) {
    f.Required("type", type);
    f("ID", ID);
    f("reward", reward);
    f("amount", amount);
    f("icon", icon);
}

void RushRow::Parse() {
    // "3|7" becomes 3 and 7; an empty reward leaves propIDs untouched.
    if (!reward.empty())
        propIDs = ActivityTools::ParseNumbers(reward, '|', Format("rush level {}, reward", type));
}

} // namespace Tessel::Framework::MatchGame
