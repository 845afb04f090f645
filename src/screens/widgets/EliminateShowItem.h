#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

// A reward as an icon with an "x3" beside it.
class EliminateShowItem : public engine::Component {
public:
    // The icon keeps its proportions at that width; a width below 0 gives it its own size.
    void Show(const engine::Sprite& sprite, int count, float width = -1, bool visible = true);
    void SetTextActive(bool active);

    // "image", "text".
    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
};

} // namespace Tessel::Framework::MatchGame
