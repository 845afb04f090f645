// Greys a button out, with the pictures and texts on it, and brings it back as it was.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

class ButtonDisabler {
public:
    explicit ButtonDisabler(engine::Handle<engine::Button> button) : button(button) {}

    void SetEnabled(bool enabled);
    void Disable() { SetEnabled(false); }
    void Enable() { SetEnabled(true); }
    // The colour's brightness, opaque.
    static engine::Color GetGrayColor(engine::Color color);

private:
    struct TextColor {
        engine::Handle<engine::Text> text;
        engine::Color textColor;
        std::optional<engine::Color> bottomColor;
        engine::Color shadowColor;
        engine::Color outlineColor;
    };

    void RecordTextColors();

    engine::Handle<engine::Button> button;
    bool isInitialized = false;
    std::vector<TextColor> textColors;
};

} // namespace Tessel::Framework::MatchGame
