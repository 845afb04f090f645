// Clearing a match, and making the special piece that it earns.
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using namespace engine;

// What the items of one match leave behind as they are destroyed.
struct EliminateReact::MatchClearing {
    // A reference is enough, since this lives only as long as the DestroyMatchItems call that owns
    // it.
    const EliminateReactInfo& match;
    // Cells that lost their middle item; their neighbours will feel the match.
    GridList cleared{};
    // Held back until the whole match is destroyed and the grass has spread, then started
    // together.
    std::vector<FlyInfo> targetFlights{};
};

// Each match runs as a routine of its own, and onComplete is called once all of them have
// finished.
void EliminateReact::SyntheticReactions(const ReactList& matches, float stagger, Callback onComplete) {
    const Callback onOneComplete = AfterAll(matches.size(), std::move(onComplete));
    for (const auto& match : matches)
        StartRoutine(DelaySyntheticReaction(StaggerDelay(stagger), match, onOneComplete));
}

// Clears one match after its delay. The special piece is created only after the destruction, which
// would otherwise hit it, and the neighbours react last.
Routine EliminateReact::DelaySyntheticReaction(float delay, EliminateReactInfo match, Callback onComplete) {
    // Nothing may fall into the special piece's cell while the match waits.
    const GridHandle reserved = match.syntheticType != Kind::None ? match.syntheticGrid : nullptr;
    // The lock already on the cell is read before it is overwritten, less the coming wait: 0.5
    // left and a delay of 0.2 leave 0.3. A negative delay counts as none.
    const float lockLeft = reserved ? reserved->OnlyWatchFallLock() - std::max(delay, 0.0f) : 0;
    if (reserved)
        reserved->FallLockCountDown(UNTIL_RELEASED);
    co_await WaitBusy(delay, &somethingSynthetic);
    // Replaces the endless lock with what was left of the old one. The tiny minimum makes it run
    // out even when no time was left.
    if (reserved)
        reserved->FallLockCountDown(std::max(lockLeft, 0.0001f));

    const GridList cleared = DestroyMatchItems(match);
    CreateSpecial(match);
    DelaySyntheticGridsFall(match, Tuning().itemDestroyLockGridFall);
    // The neighbours feel the match's colour: the first matched piece may be a special, whose own kind is no colour.
    DestroyInfluenceItems(cleared, match.matchType);
    Complete(onComplete);
}

// Hits the cell of each matched piece, covers included, and gives back the cells whose neighbours
// should react. Special pieces in those cells fire instead of being destroyed.
GridList EliminateReact::DestroyMatchItems(const EliminateReactInfo& match) {
    MatchClearing clearing{match};
    GridList matched;
    for (int order = 0; order < std::ssize(match.matchItems); ++order) {
        const ItemHandle piece = match.matchItems[order];
        // A busy piece belongs to another reaction, which will deal with it.
        if (piece->IsItemBusy())
            continue;
        const GridHandle grid = matched.emplace_back(piece->GetContainGrid());
        for (const auto& item : grid->TryNormalDestroy(piece->GetItemType()))
            if (!TryPropReaction(item))
                DestroyMatchedItem(clearing, item, order);
    }
    // Covers the cells of all pieces that were not busy, even those where a cover took the hit.
    GrassSpread(matched);
    for (const auto& flight : clearing.targetFlights)
        TargetFlyReaction(flight);
    return clearing.cleared;
}

// Destroys one item and settles how it counts: it flies to a collector, flies to the target, or is
// counted on the spot.
void EliminateReact::DestroyMatchedItem(MatchClearing& clearing, ItemHandle item, int order) {
    const auto& match = clearing.match;
    const bool makesSpecial = match.syntheticType != Kind::None;
    const bool slidesIn = makesSpecial && item->EnableSyntheticMove();
    // These are read before the hit, since they describe the item as it was matched.
    const Kind target = item->TargetType();
    const bool isTarget = IsCollectTarget(item);
    const bool mayFly = item->EnableTargetFly();
    const int life = item->LifeIndex();

    // The pieces of a match go one after another.
    const float destroyDelay = 0.1f + 0.05f * order;
    if (!(makesSpecial ? item->SyntheticDestroy(isTarget, match.syntheticGrid)
                       : item->NormalDestroy(isTarget, Kind::None, destroyDelay)))
        return;

    // For order 2, a piece sliding into the special flies after 0.2. One that stays put flies at
    // once if a special is made, and otherwise as it is destroyed.
    const float flightDelay = slidesIn ? 0.1f * order : makesSpecial ? NO_DELAY : destroyDelay;
    FlyInfo flight = FlyInfo::From(item, target, order, flightDelay);
    // A piece that slides into the special piece flies from there, once it has arrived.
    if (slidesIn)
        flight.position = match.syntheticGrid->Position();
    // A collector on the board takes precedence over the flight to the target.
    if (const ItemHandle collector = GetTypeCollector(target)) {
        CollectFlyReaction(flight, collector);
    } else if (mayFly && isTarget) {
        clearing.targetFlights.push_back(flight);
    } else {
        manager->FreshTarget(target, -1, false);
        // A sliding piece merges into the special one whole, so it shows no crumbs.
        if (!slidesIn)
            ShowBaseParticle(item->GetCrushEffectName(life), item->Position());
    }

    // A broken cover or base alone does not make the neighbours react.
    if (item->GetItemLayer() == EliminateLayer::Middle)
        clearing.cleared.push_back(item->GetContainGrid());
    if (makesSpecial)
        item->GetContainGrid()->ShowGridEffect();
    PassHitOn(item);
}

void EliminateReact::CreateSpecial(const EliminateReactInfo& match) {
    const ItemHandle special = TryInstantiatePropGo(match.syntheticType, match.matchType);
    // No piece is made when the kind has no form in this colour; the match is then simply cleared.
    if (!special)
        return;
    // Whatever match piece is still in the cell is offered to the target and removed before the
    // new one is born.
    if (const ItemHandle replaced = match.syntheticGrid->GetMatchItem()) {
        TryCollectTarget(replaced, replaced->LifeIndex(), false);
        replaced->ForceDestroy();
    }
    match.syntheticGrid->Born(special, true);
    ShowSyntheticEffect(special);
    manager->OnPropSynthetic(match, special);
}

// Hits the cells next to the cleared ones. Cleared cells are left out even though they adjoin each
// other, and a cell with two cleared neighbours is still asked only once.
void EliminateReact::DestroyInfluenceItems(const GridList& cleared, Kind colour) {
    const auto isNeighbour = [&](GridHandle grid) {
        return std::ranges::any_of(cleared, [&](GridHandle other) { return EliminateGrid::IsNeighbor(grid, other); }) &&
               std::ranges::count(cleared, grid) == 0;
    };
    for (const auto& grid : Grids())
        if (isNeighbour(grid))
            for (const auto& item : grid->TryEliminateInfluenceDestroy(colour))
                if (NormalDestroyItem(item, colour))
                    grid->FallLockCountDown(Tuning().itemDestroyLockGridFall);
}

// Holds the matched cells and those that follow the special piece's cell, so that the board does
// not start to fall before the clearing has been seen.
void EliminateReact::DelaySyntheticGridsFall(const EliminateReactInfo& match, float delay) {
    for (const auto& piece : match.matchItems)
        piece->GetContainGrid()->FallLockCountDown(delay);
    if (match.syntheticGrid)
        for (const auto& next : match.syntheticGrid->GetNextGrids())
            next.grid->FallLockCountDown(delay);
}

// Gives null, without creating anything, when the kind and colour have no combined form, so
// callers must check.
ItemHandle EliminateReact::TryInstantiatePropGo(Kind special, Kind colour) {
    const Kind coloured = EliminateRule::ReturnMatchCombineType(special, colour);
    return coloured != Kind::None ? NewItem(coloured) : nullptr;
}

void EliminateReact::ShowSyntheticEffect(ItemHandle special) {
    const bool isMissile = EliminateRule::ReturnUnifiedType(special->GetItemType()) == Kind::Missle;
    ShowBaseParticle(isMissile ? EliminateConst::PARTICLE_SYNTHETIC_MISSLE : EliminateConst::PARTICLE_SYNTHETIC,
                     special->Position(), special->Owner());
}

} // namespace EliminateModule
