/*
 * Holds what the life displays share: the entries for each life, and the item and manager they
 * serve. Overrides of Describe and Initialize call these versions first to keep that data filled.
 */
#include "board/presentation/items/EliminateCrushEffect.h"

#include "engine/core/Fields.h"

namespace EliminateModule {

using namespace engine;

void EliminateCrushAnimationInfo::Describe(Fields& f) {
    f("sprite", sprite);
    f("particleName", particleName);
}

void EliminateCrushEffect::Describe(Fields& f) {
    f("crushEffectInfos", crushEffectInfos);
}

void EliminateCrushEffect::Initialize(ItemHandle shownItem, ManagerHandle driver) {
    item = shownItem;
    manager = driver;
}

} // namespace EliminateModule
