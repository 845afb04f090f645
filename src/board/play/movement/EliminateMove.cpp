/*
 * Drives the two looping highlights of the board: a wiggle on the pieces of a proposed swap and a
 * pulse on a marker over one cell. Each runs as a stored routine that reads its curves once a
 * frame, at a rate that climbs from 0 to 1 and starts again. Starting one stops its earlier
 * routine first, so two never fight over the same transforms. The swap hint also ends by itself
 * when one of its pieces is gone or busy, whereas the cell pulse lasts until it is stopped.
 */
#include "board/play/movement/EliminateMove.h"

#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/items/SpriteBrightAnimation.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateMove);

namespace {

// In cycles a second.
constexpr float HINT_SPEED = 0.35f;
constexpr float CLICK_HINT_SPEED = 0.6f;

float NextRate(float rate, float speed) {
    rate += Time::Delta() * speed;
    return rate > 1 ? 0 : rate;
}

bool IsResting(const ItemHandle& item) {
    return item && !item->IsItemBusy();
}

} // namespace

void EliminateMove::Describe(Fields& f) {
    f.Required("missleZCurve", missleZCurve);
    f.Required("missleFlyCurve", missleFlyCurve);
    f.Required("targetFlyCurve", targetFlyCurve);
    f.Required("targetFlyAngle", targetFlyAngle);
    f.Required("shakeFlyRotate", shakeFlyRotate);
    f.Required("shakeFlyRotate90", shakeFlyRotate90);
    f.Required("shakeFlyScale", shakeFlyScale);
    f.Required("hintScale", hintScale);
    f.Required("hintMove", hintMove);
    f.Required("hintRotation", hintRotation);
    f.Required("gridHintScale", gridHintScale);
    f.Required("gridHintColors", gridHintColors);
    f.Required("gridClickHintRenderer", gridClickHintRenderer);
}

EliminateMove& EliminateMove::InitialMove(ManagerHandle driver) {
    manager = driver;
    return *this;
}

// A refused hint returns before HideHint, so the one on show stays. With no hint given the manager
// is still asked, so it must be set by then.
void EliminateMove::ShowHint(std::optional<EliminateHintInfo> hint, float delay) {
    if ((hint && !hint->isMatch) || manager->IsInWinState())
        return;
    HideHint();
    if (hint)
        hintRoutine = StartRoutine(ShowHintRoutine(std::move(*hint), delay));
}

void EliminateMove::HideHint() {
    hintRoutine.Stop();
    // The list is emptied as it is walked, so a second call finds nothing to reset. A piece may
    // have been destroyed while hinted, hence the test for an empty handle.
    for (const auto& item : std::exchange(hintedItems, {})) {
        if (!item)
            continue;
        item->ResetWaveTransform();
        if (const auto bright = item->ShowGO()->Get<SpriteBrightAnimation>())
            bright->DestroyNow();
    }
}

Routine EliminateMove::ShowHintRoutine(EliminateHintInfo hint, float delay) {
    co_await Wait(delay);
    ItemList items{hint.switchFromGrid->GetMatchItem()};
    for (const auto& grid : hint.otherGrids)
        items.push_back(grid->GetMatchItem());
    // The board may have changed during the wait, so all pieces are checked before any is touched
    // or listed in hintedItems.
    if (!std::ranges::all_of(items, IsResting))
        co_return;

    hintedItems = items;
    const auto moved = items.front();
    const auto bright = moved->ShowGO()->GetOrAdd<SpriteBrightAnimation>();
    bright->Initialize();
    bright->SetBright();
    // Clamped on each axis, so a target three columns away still gives a reach of one cell.
    const GridPlace step = hint.switchToGrid->Place() - hint.switchFromGrid->Place();
    const Vec2 reach = Vec2(std::clamp(step.w, -1, 1), std::clamp(step.h, -1, 1)) * EliminateConst::GRID_SIDE_SIZE;
    // A scale of 1.02 gives a brightness of 1.13 in a group and 1.2 for a lone piece.
    const float brightening = items.size() > 1 ? 6.5f : 10;

    for (float rate = 0; std::ranges::all_of(items, IsResting); rate = NextRate(rate, HINT_SPEED)) {
        const float scale = hintScale.Evaluate(rate);
        moved->GetWaveTransform()->SetLocalPosition(reach * hintMove.Evaluate(rate));
        for (const auto& item : items) {
            item->GetWaveTransform()->SetLocalScale(scale);
            // The moved piece slides and does not turn. For the others a curve value of 1 means
            // upright, and 1.02 a turn of 3.
            if (item != moved)
                item->GetWaveTransform()->SetLocalRotation((hintRotation.Evaluate(rate) - 1) * 150);
        }
        if (bright)
            bright->SetBright((scale - 1) * brightening + 1);
        co_await NextFrame();
    }
    // The board has moved on, and the hint no longer holds.
    HideHint();
}

void EliminateMove::ShowGridClickHint(GridHandle grid) {
    Object& marker = gridClickHintRenderer->Owner();
    marker.SetPosition(grid->Position());
    marker.SetActive(true);
    clickHintRoutine.Stop();
    clickHintRoutine = StartRoutine(ShowGridClickHintRoutine());
}

void EliminateMove::HideGridClickHint() {
    // Stopped first, since the routine would go on setting the scale. The reset clears a pulse
    // that was cut off midway.
    clickHintRoutine.Stop();
    gridClickHintRenderer->Owner().SetActive(false);
    gridClickHintRenderer->Owner().SetLocalScale(1);
}

Routine EliminateMove::ShowGridClickHintRoutine() {
    for (float rate = 0;; rate = NextRate(rate, CLICK_HINT_SPEED)) {
        gridClickHintRenderer->Owner().SetLocalScale(gridHintScale.Evaluate(rate));
        gridClickHintRenderer->SetColor(gridHintColors.Evaluate(rate));
        co_await NextFrame();
    }
}

} // namespace EliminateModule
