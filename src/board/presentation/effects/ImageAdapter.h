#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace EliminateModule {

NAMED_ENUM(ImageAdapterType, Expand);

// Scales its object to suit a screen that is much taller, or wider, than 9:16.
class ImageAdapter : public engine::Component {
public:
    // Nothing when the object keeps its scale. Throws for an unknown type.
    static std::optional<float> ScaleFor(ImageAdapterType type, engine::Vec2 screenSize);

    void Describe(engine::Fields& f) override;

    ImageAdapterType AdapterType = ImageAdapterType::Expand;

private:
    void OnFirstFrame() override;
};

} // namespace EliminateModule
