#pragma once

#include "board/presentation/items/EliminateCrushEffect.h"

namespace EliminateModule {

// Shows one fruit for each life that is left.
class EliminateFruitBowlCrushAnimation : public EliminateCrushEffect {
public:
    void Describe(engine::Fields& f) override;
    void LifeChanged(int lifeIndex) override;

private:
    std::vector<engine::Handle<engine::Object>> fruitGos;
};

} // namespace EliminateModule
