#pragma once

#include "engine/scene/Component.h"

namespace EliminateModule {

// Clears the trail on its object, so that a pooled object draws no streak from where it was last used.
class EliminateClear : public engine::Component {
    void OnEnable() override { ClearTrail(); }
    void OnDisable() override { ClearTrail(); }
    void ClearTrail() const;
};

} // namespace EliminateModule
