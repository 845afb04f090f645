/*
 * Draws a text through a layout that is built at the first draw and kept until `SetText` brings a
 * different text; changing the look needs no new layout.
 */
#include "engine/render/text/WorldText.h"

#include "engine/render/Painter.h"

namespace engine {

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("text", text);
    fields("box", box);
    // Format and look share one flat list of names with the fields above, so no name may occur
    // twice.
    format.Describe(fields);
    look.Describe(fields);
}

void WorldText::SetText(std::string value) {
    if (value != text)
        layout.reset();
    text = std::move(value);
}

void WorldText::Draw(Painter& painter) {
    if (!layout)
        layout.emplace(text, format, box);
    // The layout is in pixels, so it is scaled down to world units before the object's own
    // transform applies.
    painter.SetTransform(painter.Transform() * Affine::From({}, 0, Vec2(1 / Sprite::PixelsPerUnit)));
    painter.DrawText(*layout, {}, look);
}

ENGINE_COMPONENT(WorldText);

} // namespace engine
