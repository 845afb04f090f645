/*
 * Lists the fields of a level's best result under the same three keys for Describe and ToJson, so
 * a new field belongs in both.
 */
#include "economy/progress/PassLevelInfo.h"

#include "engine/core/Fields.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void PassLevelInfo::Describe(Fields& f) {
    f("level", level);
    f("stars", stars);
    f("score", score);
}

Json PassLevelInfo::ToJson() const {
    Json record;
    record.Set("level", level);
    record.Set("stars", stars);
    record.Set("score", score);
    return record;
}

} // namespace Tessel::Framework::MatchGame
