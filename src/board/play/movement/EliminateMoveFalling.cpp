/*
 * Runs falls from the check in each frame to landing or exit. CheckFalling flags the cells that
 * something can drop straight into, then starts a routine for each piece that can leave its cell
 * and for each spawn. Such a routine repeats three steps: claim the next cell, travel to it, look
 * for another. Because a cell is claimed before the piece gets there, the grid runs ahead of the
 * picture, and position alone does not tell which cell an item is in. Each fall has a number, by
 * which it notices that an item now belongs to another.
 */
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateItemData.h"
#include "board/play/EliminateManager.h"
#include "board/play/movement/EliminateMove.h"
#include "board/presentation/SceneObjectExtension.h"
#include "board/rules/EliminateMoveConfig.h"
#include "engine/core/Time.h"

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float PORTAL_SPEED_SCALE = 2;
// Makes a diagonal step last as long as a straight one.
constexpr float SLANT_SPEED_SCALE = 1.41421f;

// Counts row by row, so h 2 and w 3 give twice the maximum width plus 3. The result is unique only
// while wIndex stays below that width.
std::size_t BitOf(const EliminateGrid& grid) {
    return grid.hIndex * EliminateConst::MAX_GRID_WIDTH + grid.wIndex;
}

bool IsReadyToFall(const ItemHandle& item) {
    return item && item->EnableFall() && item->CanFall();
}

} // namespace

// A piece on its way down, with the items of other layers that ride on it.
struct EliminateMove::Fall {
    int id;
    // Replaced by what FallTo returns on each entry, so read it from here and not from a copy
    // taken earlier.
    ItemHandle lead;
    ItemList followers;
    // Kept across steps, so a piece gains speed from cell to cell. A portal sets it back to the
    // starting value.
    float speed;
    // How far the last frame would have carried it beyond the end of its step.
    float overshoot = 0;

    void MoveTo(Vec2 position) const {
        lead->Owner().SetPosition(position);
        for (const auto& follower : followers)
            follower->Owner().SetPosition(position);
    }
};

void EliminateMove::CheckFalling() {
    const GridMatrix& grids = manager->GetCurrentGrids();
    bool hasLockRunOut = false;
    // The countdown must stay on the left of the ||, or the first lock to run out would
    // short-circuit it for the remaining cells.
    for (const auto& grid : grids)
        hasLockRunOut = grid->FallLockCountDown(NO_DELAY) || hasLockRunOut;
    if (!manager->ShouldCheckFall() && !hasLockRunOut)
        return;

    // Has to precede the falls, which consult these flags when they consider a diagonal.
    FloodSetWeight(grids);
    for (const auto& grid : grids) {
        if (grid->IsFallFreezed())
            continue;
        StartFallFrom(*grid);
        if (grid->CanFallTo(EliminateLayer::Middle))
            SpawnInto(*grid);
    }
}

void EliminateMove::FloodSetWeight(const GridMatrix& grids) {
    highWeights.reset();
    Cells visited;
    std::vector<const EliminateGrid*> open;
    // The flag is set before the visited test, so a cell first reached by a slant is still flagged
    // when a straight way turns up later. A frozen cell can be flagged but passes nothing on.
    const auto reach = [&](const EliminateGrid& grid, bool isStraight) {
        if (isStraight)
            highWeights.set(BitOf(grid));
        if (grid.IsFallFreezed() || visited[BitOf(grid)])
            return;
        visited.set(BitOf(grid));
        open.push_back(&grid);
    };

    // Starting cells are not flagged for being a start, only if another cell leads straight into
    // them.
    for (const auto& grid : grids)
        if (grid->CanFallFrom())
            reach(*grid, false);
    while (!open.empty()) {
        const EliminateGrid& grid = *open.back();
        open.pop_back();
        for (const auto& next : grid.GetNextGrids())
            reach(*next.grid, next.isStraight);
        if (const auto portal = grid.ExistPortal())
            reach(*portal->outterGrid, true);
    }
}

std::optional<EliminateMove::Step> EliminateMove::NextGridToFall(const EliminateItem& item) const {
    const auto layer = item.GetItemLayer();
    const EliminateGrid& grid = *item.GetContainGrid();
    // A blocked portal exit is no dead end: the search goes on to the neighbouring cells.
    if (const auto portal = grid.ExistPortal(); portal && portal->outterGrid->CanFallTo(layer))
        return Step{portal->outterGrid, {{portal->portalPosition, portal->freightPosition}}};

    // A straight way always wins. Of two diagonals the later one does, so the direction of the scan is the toss.
    const auto& nexts = grid.GetNextGrids();
    const bool isForwards = Random::Range(0, 10) % 2 == 1;
    std::optional<Step> step;
    for (std::size_t i = 0; i < nexts.size(); ++i) {
        const auto& next = nexts[isForwards ? i : nexts.size() - 1 - i];
        if (!next.grid->CanFallTo(layer))
            continue;
        if (next.isStraight)
            return Step{next.grid};
        // Leaves flagged cells to whatever comes straight down. If only such diagonals are open,
        // there is no step and the item stays.
        if (!highWeights[BitOf(*next.grid)])
            step = Step{next.grid};
    }
    return step;
}

void EliminateMove::StartFallFrom(const EliminateGrid& grid) {
    // Without a match item that is ready and has somewhere to go, the other items in the cell stay
    // put.
    const auto lead = grid.GetMatchItem();
    const auto step = IsReadyToFall(lead) ? NextGridToFall(*lead) : std::nullopt;
    if (!step)
        return;
    ItemList followers;
    for (const auto& item : grid.GetAllItems())
        if (item != lead && IsReadyToFall(item))
            followers.push_back(item);
    StartRoutine(OneItemFall(lead, std::move(followers), *step, false));
}

// The first step is the spawn cell itself, so Enter runs for new items too. They need a containing
// grid already, because Enter takes them out of it.
void EliminateMove::SpawnInto(EliminateGrid& grid) {
    if (const ItemList items = grid.Spawn(); !items.empty())
        StartRoutine(OneItemFall(items.front(), {items.begin() + 1, items.end()}, {grid}, true));
}

Routine EliminateMove::OneItemFall(ItemHandle lead, ItemList followers, Step first, bool isSpawned) {
    const auto& config = EliminateMoveConfig::Instance();
    Fall fall{++fallCount, lead, std::move(followers), config.fallStartSpeed};
    isSomethingFalling = true;
    lead->StartFall(isSpawned);
    for (const auto& follower : fall.followers)
        follower->StartFall(false);
    // Has to come before the loop: Enter changes the lead's containing grid, and the lock is for
    // the cell being left.
    if (!isSpawned)
        lead->GetContainGrid()->FallLockCountDown(config.fallLockCountDown);

    for (std::optional<Step> step = first; step; step = NextGridToFall(*fall.lead)) {
        Enter(fall, *step->grid);
        const Vec2 start = fall.lead->Position();
        const Vec2 end = step->grid->Position();
        if (step->portal) {
            co_await Travel(&fall, start, step->portal->first, PORTAL_SPEED_SCALE);
            // The second leg begins afresh at the point of reappearance, with no distance carried
            // over from the first.
            fall.speed = config.fallStartSpeed;
            fall.overshoot = 0;
            co_await Travel(&fall, step->portal->second, end, PORTAL_SPEED_SCALE);
        } else {
            // A slant differs by more than half a unit on both axes. From (0, 0) to (1, -1) the
            // way is about 1.414 long, and the speed scale matches it.
            const bool isSlant = std::abs(end.x - start.x) > 0.5f && std::abs(end.y - start.y) > 0.5f;
            co_await Travel(&fall, start, end, isSlant ? SLANT_SPEED_SCALE : 1);
        }
        // NextGridToFall reads the lead's cell, so a lost lead must leave the loop before another
        // step is sought.
        if (!IsStillIn(fall, fall.lead))
            break;
    }

    const bool hasLanded = IsStillIn(fall, fall.lead);
    if (hasLanded)
        Land(fall, fall.lead);
    // Followers can outlast their lead: they land in the cell they had entered even when it was
    // destroyed on the way.
    for (const auto& follower : fall.followers)
        Land(fall, follower);
    if (hasLanded || !fall.followers.empty())
        manager->OnOneItemFallFinish();
    if (hasLanded)
        TryExitMove(fall.lead);
}

// The items belong to a cell from the moment they start towards it.
void EliminateMove::Enter(Fall& fall, EliminateGrid& grid) {
    fall.lead = grid.FallTo(fall.lead->GetContainGrid()->LeaveFrom(fall.lead));
    fallOfItem[fall.lead.Get()] = fall.id;
    manager->CheckFall();
    // A follower whose layer is taken in the new cell goes back to the old one, lands there and
    // leaves the fall. RemoveItem has to keep the link to the containing grid, as putting the
    // follower back relies on it.
    std::erase_if(fall.followers, [&](const ItemHandle& follower) {
        follower->GetContainGrid()->RemoveItem(follower, true);
        const bool isBlocked = static_cast<bool>(grid.GetItemInLayer(follower->GetItemLayer()));
        (isBlocked ? *follower->GetContainGrid() : grid).FallTo(follower);
        fallOfItem[follower.Get()] = fall.id;
        if (isBlocked)
            Land(fall, follower);
        return isBlocked;
    });
}

// Ends before the frame that would pass `to`, so that a piece goes on into the next cell without a pause.
Routine EliminateMove::Travel(Fall* fall, Vec2 from, Vec2 to, float speedScale) {
    const auto& config = EliminateMoveConfig::Instance();
    const Vec2 direction = Normalized(to - from);
    const float distance = Distance(from, to);
    float travelled = fall->overshoot + Time::Delta() * fall->speed * speedScale;
    while (travelled < distance && IsStillIn(*fall, fall->lead)) {
        fall->MoveTo(from + direction * travelled);
        fall->speed = std::min(fall->speed + config.fallSpeedAcceleration, config.fallMaxSpeed);
        travelled += Time::Delta() * fall->speed * speedScale;
        isSomethingFalling = true;
        co_await NextFrame();
        // Weeded out after each frame, so that MoveTo does not drag along a follower that was
        // destroyed or taken up by another fall.
        std::erase_if(fall->followers, [&](const ItemHandle& follower) { return !IsStillIn(*fall, follower); });
    }
    // With a distance of 1 and travelled at 1.15, the next step starts with 0.15. The piece is not
    // placed on `to` itself; Land does that for the final cell.
    fall->overshoot = travelled - distance;
}

// An item may be hit in mid-fall, and may even be back from the pool as another.
bool EliminateMove::IsStillIn(const Fall& fall, ItemHandle item) const {
    // The handle is tested first, and `at` throws for an item that has not been through Enter. If
    // an item of fall 7 now belongs to fall 9, the numbers differ and fall 7 lets go of it.
    return item && item->IsLiving() && item->IsFalling() && fallOfItem.at(item.Get()) == fall.id;
}

void EliminateMove::Land(const Fall& fall, ItemHandle item) const {
    item->Owner().SetPosition(item->GetContainGrid()->Position());
    item->FinishFall(fall.speed);
}

void EliminateMove::TryExitMove(ItemHandle item) {
    if (!item || item->IsDying())
        return;
    if (const auto exitPosition = item->GetContainGrid()->Exit(item))
        ExitMove(*item, *exitPosition);
}

void EliminateMove::ExitMove(EliminateItem& item, Vec2 exitPosition) {
    constexpr float SHAKE_TIME = 1, FLIGHT_TIME_COST = 2;
    isSomethingFalling = true;
    // Target, position and type are read before ExitDestroy, after which the item is not touched
    // again.
    const auto target = item.TargetType();
    const Vec2 start = item.Position();
    manager->PlaySound(item.GetItemType(), start);
    const auto picture = manager->GetEffect(EliminateItemData::GetFlyItemName(item.GetItemType()), true);
    item.ExitDestroy();
    if (!picture)
        return manager->FreshTarget(target, -1, false);

    SceneObjectExtension::SetLayerWithChildren(*picture, BoardLayer::EUI);
    manager->FreshTarget(target, 1, true);
    // The exit serves as the corner of the curve, and as its end too when the target has no known
    // position.
    const Path path{start, exitPosition, manager->GetTargetInfo(target).value_or(exitPosition)};
    StartRoutine(
        ShakeFly(picture, NO_DELAY, SHAKE_TIME, 0, Vec2(1), FLIGHT_TIME_COST, path, [=, this](bool hasArrived) {
            // Set on each report of the flight, which keeps the board counted as moving until the
            // picture arrives.
            isSomethingFalling = true;
            if (!hasArrived)
                return;
            manager->ReleaseEffect(picture);
            // Takes back the 1 added at launch. The call after it makes the change that is made at
            // once when there is no picture.
            manager->FreshTarget(target, -1, true);
            manager->FreshTarget(target, -1, false);
        }));
}

} // namespace EliminateModule
