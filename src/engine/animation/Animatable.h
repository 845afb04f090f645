#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <variant>

namespace engine {

class Sprite;

// The field behind a property that clips can move, or nothing.
using AnimatedProperty = std::variant<std::monostate, float*, Color*, Sprite*>;

// A component with properties that clips can move. Clips write straight into the fields, which must live as long as
// the component.
class Animatable {
public:
    virtual AnimatedProperty FindProperty(std::string_view name) = 0;

protected:
    ~Animatable() = default;

    // Answers "color" and "alpha" for a component's tint.
    static AnimatedProperty TintProperty(std::string_view name, Color& tint) {
        if (name == "color")
            return &tint;
        if (name == "alpha")
            return &tint.a;
        return {};
    }
};

} // namespace engine
