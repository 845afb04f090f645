#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace EliminateModule {

class EliminateRushRewardData;

// What the board needs of the gift box that opens at the start of a rush level. The box belongs to the activities,
// which the board cannot see; it finds the box on its template through this interface.
class IRushGiftBox {
public:
    virtual ~IRushGiftBox() = default;

    virtual void Initialize() = 0;
    virtual void PlayJumpOpenAnimation(const EliminateRushRewardData& reward, std::function<void()> onCompleted,
                                       std::function<void()> onBoxOpen) = 0;
    // Where the shown rewards are, in board space.
    virtual std::vector<engine::Vec2> GetShowItemsWorldPositions() const = 0;
};

} // namespace EliminateModule
