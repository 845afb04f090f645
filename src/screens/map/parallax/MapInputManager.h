// A sideways map of four layers that move at different speeds. The third layer carries the levels and sets the limits.
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Tessel::Framework::MatchGame {

class MapInputManager : public engine::Component {
public:
    // Moves all layers to the player's level, of `pointsNum` in all.
    void InitMap(int pointsNum);
    void SetMapPos(float xOffset);
    void Describe(engine::Fields& f) override;

private:
    std::array<engine::Handle<engine::Object>, 4> groups;
    float group3X_Max = 0;
    float group3X_Min = 0;
};

// Beside a MapInputManager: lets the player's finger move it.
class InputHelper : public engine::Component {
private:
    void OnAttach() override;
};

} // namespace Tessel::Framework::MatchGame
