#pragma once

#include "economy/inventory/KnapItemType.h"

namespace Tessel::Framework::MatchGame {

// An amount of one kind of item.
struct Reward {
    KnapItemType type = KnapItemType::None;
    float value = 0;
};

} // namespace Tessel::Framework::MatchGame
