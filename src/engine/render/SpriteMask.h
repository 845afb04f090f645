#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// The area where its sprite's alpha reaches the cut-off. Sprite renderers can ask to show only inside or outside the
// active masks. A mask moves and scales with its object but does not turn.
class SpriteMask : public Component {
public:
    void Describe(Fields& fields) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    float AlphaCutoff() const { return alphaCutoff; }

private:
    Sprite sprite;
    float alphaCutoff = 0.5f;
};

} // namespace engine
