/*
 * Reads a level gift's row; the level, which is the key, and the reward id are marked required.
 */
#include "economy/progress/LevelGiftData.h"

#include "engine/core/Fields.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void LevelGiftRow::Describe(Fields& f) {
    f("ID", ID);
    f.Required("level", level);
    f.Required("GiftConfigure", GiftConfigure);
}

} // namespace Tessel::Framework::MatchGame
