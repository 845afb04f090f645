/*
 * Reads one gift row from the config, with its id and its pack ids both marked required.
 */
#include "economy/inventory/RewardItemData.h"

#include "engine/core/Fields.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void RewardItemRow::Describe(Fields& f) {
    f.Required("giftID", giftID);
    f.Required("propIDs", propIDs);
}

} // namespace Tessel::Framework::MatchGame
