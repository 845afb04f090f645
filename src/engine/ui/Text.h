#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Words in a rectangle. Unless told otherwise they wrap, and shrink until they fit, so that no language is cut off.
// A side of the rectangle that is 0 sets no limit.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    // "text", "fitWidth", and the fields of `TextFormat` and `TextLook`.
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetFontSize(float value);
    void SetAlign(TextAlign value) {
        if (std::exchange(format.align, value) != value)
            Changed();
    }
    // Colours, outline and shadow.
    TextLook& Look() { return look; }

    // The width of the text at its full size on unbroken lines.
    float PreferredWidth() const;
    // As it is set in the rectangle now.
    const TextLayout& Layout() const;

protected:
    void OnAttach() override;
    void Draw(Painter& painter) override;
    Color& Tint() override { return look.color; }

private:
    void Changed();

    std::string text;
    TextFormat format;
    TextLook look;
    // When above 0, the object is as wide as the text, up to this width: for a text in a row.
    float fitWidth = 0;
    mutable std::optional<TextLayout> layout;
    mutable Vec2 layoutBox{0, 0};
};

} // namespace engine
