/*
 * Reads one prize row; only the ID is required, and it serves as the key.
 */
#include "activities/lottery/LotteryData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void LotteryRow::Describe(Fields& f) {
    f.Required("ID", ID);
    f("position", position);
    f("reward", reward);
    f("weights", weights);
}

} // namespace Tessel::Framework::MatchGame
