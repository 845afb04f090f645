// A rigged character that plays a greeting and then idles.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Rig;
}

namespace Tessel::Framework::MatchGame {

class Girl : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    engine::Routine PlayGirlAni(std::string name);
    // How far she stands lower on a screen of that size, in world units.
    static float DropFor(engine::Vec2 screenSize);

    std::string successAnimationName;
    std::string failAnimationName;

private:
    void OnFirstFrame() override;

    std::string idleAnimationName;
    std::string defaultAnimationName;
    bool FlipX = false;
    bool FlipY = false;
    bool enableLoop = false;
    bool adjustPos = false;
    float waitTime = 1.5f;
    engine::Handle<engine::Rig> rig;
};

} // namespace Tessel::Framework::MatchGame
