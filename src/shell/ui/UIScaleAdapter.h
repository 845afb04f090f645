// Scales a block of the interface to the shape of the screen.
#pragma once

#include "engine/scene/Component.h"

namespace Tessel::Framework::MatchGame {

class UIScaleAdapter : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    // For a screen of that width over height.
    float ScaleFor(float rate) const;

private:
    void OnAttach() override;

    float referenceRate = 9.f / 16;
    float maxRate = 3.f / 4;
    float minRate = 9.f / 19;
    float minScale = 1;
    float maxScale = 1;
};

} // namespace Tessel::Framework::MatchGame
