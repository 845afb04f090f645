#pragma once

#include "engine/animation/Animatable.h"
#include "engine/render/Drawable.h"
#include "engine/render/text/TextLayout.h"

#include <optional>
#include <string>

namespace engine {

// A label in the world, centred on its object. Its sizes are pixels of art, like a sprite's.
class WorldText : public Drawable, public Animatable {
public:
    void Describe(Fields& fields) override;
    AnimatedProperty FindProperty(std::string_view name) override { return TintProperty(name, look.color); }

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    TextLook& Look() { return look; }

protected:
    void Draw(Painter& painter) override;

private:
    std::string text;
    TextFormat format;
    TextLook look;
    Vec2 box{};
    std::optional<TextLayout> layout;
};

} // namespace engine
