#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace EliminateModule {

// One tile of a connected overlay. It stands where four cells meet, and shows the piece for those that are covered.
class EliminateGrassShow : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    // The covered cells as bits: 1 below left, 2 below right, 4 above right, 8 above left.
    void SetGrass(int state);
    void HideAll() { SetGrass(0); }

private:
    std::array<engine::Handle<engine::Object>, 13> pieces;
};

class EliminateVirusShow : public EliminateGrassShow {};

} // namespace EliminateModule
