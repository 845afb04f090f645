/*
 * Plays the default animation on the first frame and, unless it loops, changes to the idle one
 * after waitTime seconds. PlayGirlAni uses the rig that OnFirstFrame fetches, so it can't be
 * called earlier.
 */
#include "shell/ui/Girl.h"

#include "engine/animation/Rig.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(Girl);

void Girl::Describe(Fields& f) {
    f("successAnimationName", successAnimationName);
    f("failAnimationName", failAnimationName);
    f("idleAnimationName", idleAnimationName);
    f("defaultAnimationName", defaultAnimationName);
    f("FlipX", FlipX);
    f("FlipY", FlipY);
    f("enableLoop", enableLoop);
    f("adjustPos", adjustPos);
    f("waitTime", waitTime);
}

void Girl::OnFirstFrame() {
    rig = Owner().Get<Rig>();
    rig->SetFlipX(FlipX);
    rig->SetFlipY(FlipY);
    StartRoutine(PlayGirlAni(defaultAnimationName));
    if (adjustPos)
        Owner().SetLocalPosition(Owner().LocalPosition() - Vec2(0, DropFor(ScreenSize)));
}

Routine Girl::PlayGirlAni(std::string name) {
    rig->SetAnimation(name, enableLoop);
    // With enableLoop the named animation goes on, and the idle one is not started here.
    if (enableLoop)
        co_return;
    co_await Seconds(waitTime);
    rig->SetAnimation(idleAnimationName, true);
}

// A 1080 by 2400 screen is 1.25 times as tall as the reference, so the drop is 0.25 * 9.6 * 0.7 =
// 1.68; at 16:9 or squatter it is 0.
float Girl::DropFor(Vec2 screenSize) {
    constexpr float referenceRatio = 16.f / 9;
    constexpr float halfHeight = 1920.f / 200;
    return std::max(0.f, screenSize.y / screenSize.x / referenceRatio - 1) * halfHeight * 0.7f;
}

} // namespace Tessel::Framework::MatchGame
