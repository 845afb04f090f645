/*
 * Fills an icon and its count text, or switches both off.
 */
#include "screens/widgets/EliminateShowItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(EliminateShowItem);

void EliminateShowItem::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Required("text", text);
}

void EliminateShowItem::Show(const Sprite& sprite, int count, float width, bool visible) {
    image->SetEnabled(visible);
    text->SetEnabled(visible);
    // A hidden item keeps its former sprite, text and size.
    if (!visible)
        return;
    image->SetSprite(sprite);
    text->SetText(Format("x{}", count));
    // The height follows the width: a 200 by 100 sprite at width 50 becomes 50 by 25. Without a
    // sprite the old size stays, as there is no width to divide by.
    if (sprite)
        image->Owner().SetSize(width < 0 ? sprite.Size() : sprite.Size() * width / sprite.Size().x);
}

void EliminateShowItem::SetTextActive(bool active) {
    text->Owner().SetActive(active);
}

} // namespace Tessel::Framework::MatchGame
