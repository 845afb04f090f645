#include "board/play/EliminateInteraction.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/cells/EliminatePage.h"
#include "board/play/EliminateManager.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float DRAG_PIXELS = 10;

// `None` for a drag that is exactly diagonal.
EliminateGridDirection DirectionOfDrag(Vec2 drag) {
    using enum EliminateGridDirection;
    if (std::abs(drag.x) > std::abs(drag.y))
        return drag.x < 0 ? Left : Right;
    if (std::abs(drag.x) < std::abs(drag.y))
        return drag.y < 0 ? Down : Up;
    return None;
}

} // namespace

EliminateInteraction& EliminateInteraction::InitialInteraction(ManagerHandle driver) {
    manager = driver;
    return *this;
}

// A window that locked the previous level may unlock this one.
void EliminateInteraction::UnLockInteractionCount() {
    lockInteractionCount = std::max(0, lockInteractionCount - 1);
}

bool EliminateInteraction::IsOpen() const {
    return !freezeInteraction && lockInteractionCount == 0 && !manager->IsPause();
}

void EliminateInteraction::ClearInteractInfo() {
    lastSelectedLeftTime = 0;
    lastSelectedGrid = currentSelectedGrid = nullptr;
}

bool EliminateInteraction::WinInteraction() {
    const auto& touch = Global<Input>().CurrentTouch();
    return touch && touch->phase == TouchPhase::Ended;
}

void EliminateInteraction::Interaction() {
    if (!IsOpen())
        return;
    if (lastSelectedLeftTime > 0)
        lastSelectedLeftTime -= Time::Delta();
    const auto& touch = Global<Input>().CurrentTouch();
    if (!touch)
        return;
    switch (touch->phase) {
    case TouchPhase::Began: return OnTouchBegan(touch->position);
    case TouchPhase::Moved: return OnTouchMoved(touch->position);
    case TouchPhase::Ended: return OnTouchEnded();
    case TouchPhase::Canceled: currentSelectedGrid = nullptr; return;
    case TouchPhase::Stationary: return;
    }
}

void EliminateInteraction::OnTouchBegan(Vec2 position) {
    beginPosition = position;
    currentSelectedGrid = nullptr;
    // Otherwise the lesson's end would let the same touch swap, select or fire the piece beneath it.
    if (manager->InteractionBegin())
        return ClearInteractInfo();
    const auto grid = GetRaycastGrid(manager->mainCamera->ScreenToWorldPoint(position));
    if (!grid)
        return;
    manager->OnlyClickOneGrid(grid);
    // A second touch that the lesson takes for no tap may begin the lesson's drag.
    if (IsDoubleTap(lastSelectedGrid, grid) && manager->MayTouch(grid, true)) {
        manager->TryDoubleTap(grid);
        return ClearInteractInfo();
    }
    if (TrySwitch(lastSelectedGrid, grid))
        return;
    // A cell that the lesson keeps dark is not selected unseen, or the lesson's own swap would be taken as a swap with
    // it. Its frame went with the touch's beginning, so an earlier selection goes too.
    if (!manager->MayTouch(grid))
        return ClearInteractInfo();
    if (grid->CanSwitch() || grid->CanDoubleTap())
        currentSelectedGrid = grid;
}

void EliminateInteraction::OnTouchMoved(Vec2 position) {
    const Vec2 drag = position - beginPosition;
    if (currentSelectedGrid && Length(drag) > DRAG_PIXELS)
        TrySwitch(currentSelectedGrid, currentSelectedGrid->GetNeiberByDirection(DirectionOfDrag(drag)));
}

void EliminateInteraction::OnTouchEnded() {
    manager->InteractionEnd();
    if (!currentSelectedGrid)
        return;
    lastSelectedGrid = std::exchange(currentSelectedGrid, nullptr);
    lastSelectedLeftTime = DOUBLE_TAP_TIME_GAP;
    manager->ClickOneGrid(lastSelectedGrid);
}

bool EliminateInteraction::TrySwitch(GridHandle from, GridHandle to) {
    // The hand's lesson wants its two cells tapped, one step each.
    if (!IsSwitch(from, to) || (manager->ShouldTutoral() && manager->IsHandClicked()))
        return false;
    manager->TrySwitch(from, to, false);
    ClearInteractInfo();
    return true;
}

GridHandle EliminateInteraction::GetRaycastGrid(Vec2 worldPosition) const {
    return manager->CurrentPage()->GridAt(worldPosition);
}

bool EliminateInteraction::IsDoubleTap(GridHandle a, GridHandle b) const {
    return a == b && b->CanDoubleTap() && lastSelectedLeftTime >= 0;
}

bool EliminateInteraction::IsSwitch(GridHandle a, GridHandle b) {
    if (!EliminateGrid::IsNeighbor(a, b))
        return false;
    const auto side = DirectionOf(b->Place() - a->Place());
    return !a->ExistClapBoard(side) && !b->ExistClapBoard(Opposite(side)) && a->CanSwitch() && b->CanSwitch();
}

} // namespace EliminateModule
