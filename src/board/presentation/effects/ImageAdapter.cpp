/*
 * Picks a scale from the screen's height divided by its width and applies it once, on the first
 * frame. A later change of screen size is not followed.
 */
#include "board/presentation/effects/ImageAdapter.h"

#include "board/model/level/EliminateConst.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

#include <stdexcept>

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(ImageAdapter);

std::optional<float> ImageAdapter::ScaleFor(ImageAdapterType type, Vec2 screenSize) {
    if (type != ImageAdapterType::Expand)
        throw std::out_of_range("type");
    constexpr float referenceRadio = static_cast<float>(EliminateConst::SCREEN_HEIGHT) / EliminateConst::SCREEN_WIDTH;
    const float screenRadio = screenSize.y / screenSize.x;
    // A screen of 1080 x 2400 has a ratio of 2.22 and gives 1.11; at exactly 2 the scale is 1.
    if (screenRadio >= 2)
        return screenRadio * 0.5f;
    // A screen of 1536 x 2048 has a ratio of 1.33 and gives 0.83.
    if (screenRadio < referenceRadio)
        return screenRadio / 1.6f;
    return std::nullopt;
}

void ImageAdapter::Describe(Fields& f) {
    f("AdapterType", AdapterType);
}

void ImageAdapter::OnFirstFrame() {
    if (const auto scale = ScaleFor(AdapterType, ScreenSize))
        Owner().SetLocalScale(*scale);
}

} // namespace EliminateModule
