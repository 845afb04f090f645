/*
 * Sets its object's scale once, on attaching, from the screen's width over height.
 */
#include "shell/ui/UIScaleAdapter.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(UIScaleAdapter);

void UIScaleAdapter::Describe(engine::Fields& f) {
    f("referenceRate", referenceRate);
    f("maxRate", maxRate);
    f("minRate", minRate);
    f("minScale", minScale);
    f("maxScale", maxScale);
}

float UIScaleAdapter::ScaleFor(float rate) const {
    rate = std::clamp(rate, minRate, maxRate);
    // Runs in a straight line from 1 at referenceRate to maxScale at maxRate: with the default
    // rates and a maxScale of 0.8, a rate of 0.65625 is halfway and gives 0.9.
    if (rate > referenceRate)
        return 1 - (rate - referenceRate) / (maxRate - referenceRate) * (1 - maxScale);
    if (rate < referenceRate)
        return 1 - (rate - minRate) / (referenceRate - minRate) * (1 - minScale);
    return 1;
}

void UIScaleAdapter::OnAttach() {
    Owner().SetLocalScale(ScaleFor(engine::ScreenSize.x / engine::ScreenSize.y));
}

} // namespace Tessel::Framework::MatchGame
