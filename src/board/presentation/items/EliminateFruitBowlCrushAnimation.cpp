/*
 * Switches the bowl's fruits on and off to match the life index.
 */
#include "board/presentation/items/EliminateFruitBowlCrushAnimation.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateFruitBowlCrushAnimation);

void EliminateFruitBowlCrushAnimation::Describe(Fields& f) {
    EliminateCrushEffect::Describe(f);
    f("fruitGos", fruitGos);
}

void EliminateFruitBowlCrushAnimation::LifeChanged(int lifeIndex) {
    if (lifeIndex < 0)
        return;
    // Life 0 still shows one fruit, and life 2 shows fruits 0 to 2. Fruits are switched both ways,
    // so a refilled bowl gets them back.
    for (int fruit = 0; fruit < std::ssize(fruitGos); ++fruit)
        fruitGos[fruit]->SetActive(fruit <= lifeIndex);
}

} // namespace EliminateModule
