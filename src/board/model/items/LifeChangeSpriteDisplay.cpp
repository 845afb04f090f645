/*
 * Swaps the sprite of a bound renderer for the one that belongs to a life.
 */
#include "board/model/items/LifeChangeSpriteDisplay.h"

namespace EliminateModule {

ENGINE_COMPONENT(LifeChangeSpriteDisplay);

void LifeChangeSpriteDisplay::Describe(engine::Fields& fields) {
    fields("lifeSprites", lifeSprites);
    fields("spriteRenderer", spriteRenderer);
}

void LifeChangeSpriteDisplay::ChangeLifeDisplay(int lifeIndex) {
    // With three sprites, life 5 shows index 2 and life -1 index 0.
    if (spriteRenderer && !lifeSprites.empty())
        spriteRenderer->SetSprite(lifeSprites[std::clamp<int>(lifeIndex, 0, lifeSprites.size() - 1)]);
}

} // namespace EliminateModule
