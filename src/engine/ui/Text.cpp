/*
 * Holds a string with its format and lays it out lazily: `Changed` drops the cached layout, and
 * `Layout` builds it again when next asked.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"

namespace engine {

ENGINE_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("fitWidth", fitWidth);
    format.Describe(fields);
    look.Describe(fields);
}

void Text::SetText(std::string value) {
    if (value == text)
        return;
    text = std::move(value);
    Changed();
}

void Text::SetFontSize(float value) {
    format.fontSize = value;
    Changed();
}

float Text::PreferredWidth() const {
    return TextLayout(text, format).Size().x;
}

const TextLayout& Text::Layout() const {
    // A resize of the object doesn't pass through `Changed`, so the box is compared as well.
    if (const Vec2 box = Owner().Size(); !layout || box != layoutBox) {
        layout.emplace(text, format, box);
        layoutBox = box;
    }
    return *layout;
}

void Text::OnAttach() {
    Graphic::OnAttach();
    // Values that came in through `Describe` bypassed the setters, so the width is fitted here.
    Changed();
}

void Text::Changed() {
    layout.reset();
    // Rounding up and adding 1 leaves some slack: 57.3 becomes 59, unless `fitWidth` is smaller.
    if (fitWidth > 0)
        Owner().SetSize({std::min(std::ceil(PreferredWidth()) + 1, fitWidth), Owner().Size().y});
}

void Text::Draw(Painter& painter) {
    if (!text.empty())
        painter.DrawText(Layout(), Owner().LocalRect().Center(), look);
}

} // namespace engine
