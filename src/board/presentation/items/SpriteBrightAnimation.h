#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace EliminateModule {

// Brightens the sprite on its object; the move hint adds it to a piece's picture. All brightened sprites share one
// material, and so one brightness.
class SpriteBrightAnimation : public engine::Component {
public:
    // Makes the shared material, the first time.
    static void Initialize();
    // Takes the bright material, one step in front of the neighbours.
    void SetBright();
    void SetUnBright();
    // 1 is the sprite as it is.
    void SetBright(float brightness);

private:
    void OnAttach() override;
    // A piece may go back to the pool while it is lit.
    void OnDestroy() override { SetUnBright(); }

    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Material originMat;
    int originSortingOrder = 0;
    bool isLit = false;
};

} // namespace EliminateModule
