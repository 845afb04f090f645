#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Fields;

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(TextVerticalAlign, Top, Middle, Bottom);

// How a text is set in its box. Lengths are pixels.
struct TextFormat {
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    // Breaks lines at the box's width: at spaces, and between Chinese or Japanese characters.
    bool wrap = true;
    // Lowers the font size, as far as `minFontSize`, until the text fits the box without breaking a word.
    bool shrink = true;
    float minFontSize = 14;
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
    // "fontSize", "align", "verticalAlign", "wrap", "shrink", "minFontSize", "lineSpacing".
    void Describe(Fields& fields);
};

// How a text is painted. Outline and shadow shrink with the text.
struct TextLook {
    Color color{1, 1, 1, 1};
    // When set, the letters shade from `color` at the top to this.
    std::optional<Color> bottomColor;
    // The outline's width; 0 for none.
    float outline = 0;
    Color outlineColor{0.35f, 0.18f, 0.05f, 1};
    // The shadow's offset; zero for none.
    Vec2 shadow{};
    Color shadowColor{0, 0, 0, 0.35f};

    // "color", "bottomColor", "outline", "outlineColor", "shadow", "shadowColor".
    void Describe(Fields& fields);
};

// A UTF-8 text broken into lines and placed in a box. It needs no display. Keep it until the text, format or box
// changes.
class TextLayout {
public:
    // A character and the start of its baseline, measured from the middle of the box.
    struct Letter {
        char32_t code;
        Vec2 position;
    };

    TextLayout() = default;
    // A side of the box that is 0 or less sets no limit.
    TextLayout(std::string_view text, const TextFormat& format, Vec2 box = {});

    // Whether the fonts have every character of the text.
    static bool CanShow(std::string_view text);

    // The widest line by the height of all lines.
    Vec2 Size() const { return size; }
    int LineCount() const { return lineCount; }
    // The size after shrinking.
    float FontSize() const { return fontSize; }
    // `FontSize` over the size that was asked for.
    float Shrinkage() const { return shrinkage; }
    // False when the text sticks out of the box.
    bool Fits() const { return fits; }
    std::span<const Letter> Letters() const { return letters; }

private:
    std::vector<Letter> letters;
    Vec2 size{};
    int lineCount = 0;
    float fontSize = 0;
    float shrinkage = 1;
    bool fits = true;
};

} // namespace engine
