// The blast that ends every line, bomb and missile, and the ways in which one item is hit.
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using namespace engine;

// A cell beside a blast, which is shaken but not hit.
struct EliminateReact::Ripple {
    GridHandle grid;
    float delay;
    float strength;
};

void EliminateReact::SpreadPropEffect(const EliminateReactionRangeInfo& area, GridPlace centre, Kind special) {
    const Vec2 centrePoint = manager->GetGridPosition(centre.h, centre.w);
    GridList reached;
    std::vector<Ripple> ripples;
    CountPropInfluencedGrids(ripples, centre, area.front(), reached);

    for (const auto& cell : area) {
        const GridHandle grid = Grids().At(centre + cell.offset);
        if (!grid)
            continue;
        reached.push_back(grid);
        if (cell.spreadsGrass && grid->CanSpreadGrass())
            DelayDoSomething([grid] { grid->SpreadGrass(); }, cell.delay);
        if (cell.offset != GridPlace{0, 0})
            grid->Wave(centrePoint, cell.waveStrength, cell.delay);

        const ItemList items = grid->TryPropDestroy(special);
        if (std::ranges::any_of(items, &EliminateItem::EnableSpreadInfluence))
            CountPropInfluencedGrids(ripples, grid->Place(), cell, reached);
        if (!items.empty())
            StartRoutine(DelayPropOneGridEffect(items, grid, cell, special));
    }
    for (const auto& grid : reached)
        grid->FallLockCountDown(Tuning().propReactLockGridFall);
    for (const auto& [grid, delay, strength] : ripples)
        grid->Wave(centrePoint, strength, delay);
}

void EliminateReact::CountPropInfluencedGrids(std::vector<Ripple>& ripples, GridPlace centre, const AreaCell& source,
                                              const GridList& reached) const {
    const GridHandle centreGrid = Grids().At(centre);
    for (const auto side : REACTION_SIDES) {
        const GridHandle neighbour = Grids().At(centre + StepOf(side));
        const bool isWalled = centreGrid && centreGrid->ExistClapBoard(side);
        if (neighbour && !isWalled && std::ranges::count(reached, neighbour) == 0)
            ripples.push_back({neighbour, source.delay + 0.1f, source.waveStrength * 0.9f});
    }
}

Routine EliminateReact::DelayPropOneGridEffect(ItemList items, GridHandle grid, AreaCell cell, Kind special) {
    for (const auto& item : items)
        item->LockItem();
    co_await Wait(cell.delay);

    ReactList specials;
    // An item that stays in the way, but must not keep the blast from the layers below it.
    ItemHandle remaining;
    for (const auto& item : items) {
        item->UnLockItem();
        const auto react = ReactionAlone(item);
        if (item->GetItemType() == Kind::Exchange) {
            PropReactions({react}, NO_DELAY);
        } else if (react.reactType != EliminateReactType::none) {
            specials.push_back(react);
            remaining = item;
        } else if (!PropDestroyItem(item, special) && (item->EnableSecondDestroy() || !item->IsLiving())) {
            // No lock to ask about: the item's own was let go above, and a refused hit cannot set it again.
            remaining = item;
        }
    }
    if (!specials.empty() && cell.spreadsGrass && grid->CanSpreadGrass())
        grid->SpreadGrass();
    PropReactions(specials, NO_DELAY);
    if (remaining)
        SecondDestroy(remaining, grid);
}

void EliminateReact::DestroyPropInfluenceGrids(GridHandle centre, Kind special) {
    for (const auto side : REACTION_SIDES)
        if (const GridHandle neighbour = centre->GetNeiberByDirection(side))
            for (const auto& item : neighbour->TryPropInfluenceDestroy(special))
                NormalDestroyItem(item, special);
}

bool EliminateReact::NormalDestroyItem(ItemHandle item, Kind hitKind) {
    const int life = item->LifeIndex();
    if (!item->NormalDestroy(IsCollectTarget(item), hitKind))
        return false;
    FinishHit(item, life, true);
    return true;
}

bool EliminateReact::PropDestroyItem(ItemHandle item, Kind special) {
    const int life = item->LifeIndex();
    if (!item->PropDestroy(IsCollectTarget(item), special))
        return false;
    FinishHit(item, life, true);
    return true;
}

bool EliminateReact::DestroyPropItem(ItemHandle special) {
    const int life = special->LifeIndex();
    if (!special->NormalDestroy(IsCollectTarget(special), Kind::None))
        return false;
    FinishHit(special, life, false);
    return true;
}

// A special piece that refuses to go still fires.
void EliminateReact::SpendSpecial(ItemHandle special) {
    special->UnLockItem();
    // The win test starts the win as soon as the targets are met, even in the middle of a chain.
    if (DestroyPropItem(special))
        manager->IsGameWin();
}

void EliminateReact::FinishHit(ItemHandle item, int lostLife, bool showCrushEffect) {
    TryCollectTarget(item, lostLife, showCrushEffect);
    ShowHit(item);
    PassHitOn(item);
}

void EliminateReact::ShowHit(ItemHandle item) {
    manager->PlaySound(item->GetItemType(), item->Position());
    item->GetContainGrid()->ShowGridEffect();
}

void EliminateReact::PassHitOn(ItemHandle item) {
    if (item->EnableSecondDestroy())
        SecondDestroy(item, item->GetContainGrid());
}

// Hits the cell again as if the item's layer were empty.
void EliminateReact::SecondDestroy(ItemHandle item, GridHandle grid) {
    const ItemHandle lifted = grid->GetItemInLayer(item->GetItemLayer());
    grid->RemoveItem(item->GetItemLayer(), false);
    const ItemList reached = grid->TryNormalDestroy(item->GetItemType());
    grid->ReplaceItem(lifted, false, false, false);

    for (const auto& other : reached) {
        const int life = other->LifeIndex();
        if (other->GetItemType() != Kind::Exchange &&
            other->NormalDestroy(IsCollectTarget(other), item->GetItemType())) {
            TryCollectTarget(other, life, true);
            ShowHit(other);
        }
    }
}

} // namespace EliminateModule
