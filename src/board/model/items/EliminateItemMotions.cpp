// The motions that an item makes by itself: its ripple, its slide into a new special piece, and a train's journey.
#include "board/model/BoardGeometry.h"
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/sound/EliminateSoundType.h"
#include "board/rules/EliminateMoveConfig.h"
#include "engine/core/Time.h"

namespace EliminateModule {

using namespace engine;

// Swings the picture back and forth until it settles at rest. A call during a swing replaces that
// swing and starts from where the picture is now, so it does not jump.
void EliminateItem::Wave(Vec2 push, float delay) {
    if (!waveTransform || !Owner().IsActive())
        return;
    besierWaveRoutine.Stop();
    // The further the picture already is from rest, the weaker the new push.
    const Vec2 start = waveTransform->LocalPosition();
    // A push of 0.3 counts in full at rest; from 0.1 away it is divided by 10 * 0.1 + 1 = 2 and
    // adds 0.15.
    const Vec2 pushed = start + push / (10 * Length(start) + 1);
    // The push sets only the direction of the swing back, whose length is fixed. The next point
    // lies on the pushed side again at a quarter of that length, so the swing dies down.
    const Vec2 swingBack = Normalized(start + pushed) * -0.256f;
    const Vec2 swingForward = Normalized(swingBack) * -0.064f;
    besierWaveRoutine = StartRoutine(BesierWave({start,
                                                 pushed,
                                                 (pushed + swingBack) / 2.0f,
                                                 swingBack,
                                                 (swingBack + swingForward) / 2.0f,
                                                 swingForward,
                                                 {0, 0}},
                                                delay));
}

// Seven points make three curves, 0-1-2, 2-3-4 and 4-5-6. Points 2 and 4 are midpoints of their
// neighbours, so one curve runs into the next without a kink.
Routine EliminateItem::BesierWave(std::array<Vec2, 7> points, float delay) {
    co_await Wait(delay);
    for (std::size_t first = 0; first + 2 < points.size(); first += 2) {
        const Vec2 from = points[first];
        const Vec2 corner = points[first + 1];
        const Vec2 to = points[first + 2];
        const float perimeter = Distance(from, corner) + Distance(corner, to) + Distance(from, to);
        // A longer curve takes more time. The 1 keeps the divisor above zero when the three points
        // coincide.
        const float speed = EliminateMoveConfig::Instance().waveSpeed / (perimeter + 1);
        for (float rate = 0; rate < 1; rate += Time::Delta() * speed) {
            waveTransform->SetLocalPosition(BezierPoint(from, corner, to, rate));
            co_await NextFrame();
        }
    }
    // The loops end before they draw rate 1, so the resting place is set exactly.
    waveTransform->SetLocalPosition(points.back());
}

// Moves the whole object, not just the picture as the ripple does, and removes the item at the
// end.
Routine EliminateItem::SyntheticMove(Vec2 to) {
    const Vec2 from = Position();
    for (float rate = 0; rate < 1; rate += Time::Delta() * EliminateMoveConfig::Instance().syntheticSpeed) {
        Owner().SetPosition(Lerp(from, to, rate));
        co_await NextFrame();
    }
    DestroyItem(false, false);
}

// The path is stored in reverse: the last entry is the next cell, the first the destination. It
// must not be empty, because facing reads its last entry.
void EliminateItem::SetPath(GridList path) {
    state.pathGrids = std::move(path);
    FaceNextPathGrid();
}

void EliminateItem::FaceNextPathGrid() {
    // From column 4, a next cell in column 3 gives 1, in column 5 gives -1, and in the same column
    // 0.
    FlipX(state.parentGrid->wIndex - state.pathGrids.back()->wIndex);
}

// False means that the item has no path; a train that ignores the hit still returns true.
bool EliminateItem::MoveOnPath() {
    if (state.pathGrids.empty())
        return false;
    // A hit on a moving train is lost.
    if (!pathMovingRoutine && !state.dying) {
        Manager().PlaySound(EliminateSoundType::Train, Position());
        // With three cells left, two hits move the train one cell each and the third makes it
        // arrive, without entering the last cell.
        if (state.pathGrids.size() > 1)
            pathMovingRoutine = StartRoutine(RealMoveOnPath());
        else
            ArriveAtDestination();
    }
    return true;
}

Routine EliminateItem::RealMoveOnPath() {
    const GridHandle left = state.parentGrid;
    const GridHandle entered = state.pathGrids.back();
    state.pathGrids.pop_back();
    for (const auto& item : EliminateGrid::Slots(entered->GetAllItems()))
        if (item && item != this && item->CanDestroy(Kind::All))
            item->ForceDestroy();
    MarkTrainPassed(left, entered);

    // Each carriage takes the cell of the one before it.
    ItemList carriages{this};
    carriages.insert(carriages.end(), tails.begin(), tails.end());
    std::vector<Vec2> points{entered->Position()};
    GridHandle next = entered;
    for (const auto& carriage : carriages) {
        // In the end points[i + 1] is where carriage i stood and points[i] where it goes. Its old
        // cell, too, is read before MoveIn gives it a new one.
        points.push_back(carriage->Position());
        const GridHandle previous = carriage->GetContainGrid();
        // A carriage without a cell has none to hand on, so the one behind it keeps its own cell.
        if (next)
            next->MoveIn(carriage, false);
        next = previous;
    }

    constexpr float stepsPerSecond = 3;
    // The cells have already changed hands; this only glides the objects, in a third of a second.
    // The rate grows before it is used, so the last frame does not stop short.
    for (float rate = 0; rate < 1;) {
        left->FallLockCountDown(1);
        rate += Time::Delta() * stepsPerSecond;
        for (std::size_t i = 0; i < carriages.size(); ++i)
            carriages[i]->Owner().SetPosition(Lerp(points[i + 1], points[i], rate));
        co_await NextFrame();
    }
    left->ReleaseFallLock();
    FaceNextPathGrid();
}

// Runs with one path cell left, so the front entry is the destination. The train goes first, then
// its tails, then the piece at the destination.
void EliminateItem::ArriveAtDestination() {
    const GridHandle destination = state.pathGrids.front();
    Manager().ItemGenerateTarget(this, Kind::Train);
    Dying();
    DestroyItem(false, true);
    MarkTrainPassed(state.parentGrid, state.parentGrid);
    for (const auto& tail : tails)
        if (tail->GetContainGrid())
            tail->ForceDestroy();
    Manager().PlaySound(EliminateSoundType::TrainFly, Position());

    if (const auto station = destination->GetMatchItem())
        station->ForceDestroy();
    MarkTrainPassed(destination, destination);
}

void EliminateItem::MarkTrainPassed(GridHandle lotusGrid, GridHandle enteredGrid) {
    PlaceUnder(*Manager().GetInstance(EliminateConst::ITEM_LOTUSLEAF, false), lotusGrid->Owner(), {0, 0});
    if (const auto above = enteredGrid->GetNeiberByDirection(EliminateGridDirection::Up))
        above->RemovePortal();
}

} // namespace EliminateModule
