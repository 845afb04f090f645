#pragma once

#include "board/model/BoardHandles.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace EliminateModule {

// Turns the touch into the player's actions on the board: a tap selects a piece, a drag or a tap on its neighbour
// swaps it, and a double tap fires it. The play driver carries them out.
class EliminateInteraction : public engine::Component {
public:
    static constexpr float DOUBLE_TAP_TIME_GAP = 0.5f;

    EliminateInteraction& InitialInteraction(ManagerHandle driver);

    // One frame of play.
    void Interaction();
    // During bonus time: whether a touch ended in this frame, whatever locks there are.
    static bool WinInteraction();
    void ClearInteractInfo();

    bool FreezeInteraction() const { return freezeInteraction; }
    void SetFreezeInteraction(bool value) { freezeInteraction = value; }
    void LockInteractionCount() { ++lockInteractionCount; }
    void UnLockInteractionCount();
    bool IsOpen() const;

    static bool IsSwitch(GridHandle a, GridHandle b);

private:
    void OnTouchBegan(engine::Vec2 position);
    void OnTouchMoved(engine::Vec2 position);
    void OnTouchEnded();
    bool TrySwitch(GridHandle from, GridHandle to);
    bool IsDoubleTap(GridHandle a, GridHandle b) const;
    GridHandle GetRaycastGrid(engine::Vec2 worldPosition) const;

    ManagerHandle manager;
    GridHandle lastSelectedGrid;
    GridHandle currentSelectedGrid;
    float lastSelectedLeftTime = 0;
    engine::Vec2 beginPosition{0, 0};
    int lockInteractionCount = 0;
    bool freezeInteraction = false;
};

} // namespace EliminateModule
