#pragma once

#include "engine/scene/Component.h"

namespace Tessel::Framework::MatchGame {

// Keeps the text on its object at the player's coins for as long as it is running.
class CoinCounter : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGoldChange();
};

} // namespace Tessel::Framework::MatchGame
