/*
 * Swaps the parent's sprite as lives change, using the entries of crushEffectInfos by life.
 * Initialize has to come first, since it finds the renderer that the flips and LifeChanged use;
 * without a renderer they do nothing.
 */
#include "board/presentation/items/EliminateCrushAnimation.h"

#include "board/model/level/EliminateConst.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateCrushAnimation);

void EliminateCrushAnimation::Describe(Fields& f) {
    EliminateCrushEffect::Describe(f);
    f("effectNameBase", effectNameBase);
    f("spriteShow", spriteShow);
}

void EliminateCrushAnimation::Initialize(ItemHandle shownItem, ManagerHandle driver) {
    EliminateCrushEffect::Initialize(shownItem, driver);
    spriteRenderer = Owner().Parent()->Get<SpriteRenderer>();
    if (spriteRenderer)
        spriteRenderer->SetEnabled(spriteShow);
    // Fills only blank names, so names set by hand survive and a repeated Initialize changes
    // nothing. With the base "ice", the entry for life 0 becomes "ice1" plus the template
    // extension.
    for (std::size_t life = 0; life < crushEffectInfos.size(); ++life)
        if (auto& name = crushEffectInfos[life].particleName; name.empty() && !effectNameBase.empty())
            name = Format("{}{}{}", effectNameBase, life + 1, EliminateConst::TEMPLATE_EXTENSION);
}

void EliminateCrushAnimation::FlipX(bool shouldFlip) {
    if (spriteRenderer)
        spriteRenderer->SetFlipX(shouldFlip);
}

void EliminateCrushAnimation::FlipY(bool shouldFlip) {
    if (spriteRenderer)
        spriteRenderer->SetFlipY(shouldFlip);
}

void EliminateCrushAnimation::LifeChanged(int lifeIndex) {
    // With three entries, lives 0 to 2 pick a sprite, while -1 or 3 leaves the current one in
    // place.
    if (spriteRenderer && lifeIndex >= 0 && lifeIndex < std::ssize(crushEffectInfos))
        spriteRenderer->SetSprite(crushEffectInfos[lifeIndex].sprite);
}

} // namespace EliminateModule
