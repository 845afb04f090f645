/*
 * Reads a level's row from the config; only ID, the lookup key, is marked required, and the other
 * fields start at 0.
 */
#include "economy/progress/LevelData.h"

#include "engine/core/Fields.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void LevelRow::Describe(Fields& f) {
    f.Required("ID", ID);
    f("Type", Type);
    f("OneStar", OneStar);
    f("TwoStars", TwoStars);
    f("ThreeStars", ThreeStars);
}

} // namespace Tessel::Framework::MatchGame
