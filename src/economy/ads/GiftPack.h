#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Button;
}

namespace Tessel::Framework::MatchGame {

// The gift that waits on the HUD for its video to be watched.
class GiftPack : public engine::Component {
public:
    void Init(std::function<void()> onBtnClick);
    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Button> Btn;
};

} // namespace Tessel::Framework::MatchGame
