// What obstacles do by themselves.
#include "board/model/items/EliminateMessager.h"
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

// One cell with grass is enough to spread it over the whole group. A covered cell still counts as
// a source, but gets no grass itself.
void EliminateReact::GrassSpread(const GridList& group) {
    if (std::ranges::none_of(group, &EliminateGrid::ExistGrass))
        return;
    for (const auto& grid : group)
        if (!grid->GetTopCoverItem())
            grid->SpreadGrass();
}

void EliminateReact::VirusSpread(bool devours) {
    const GridHandle grid = ChooseGrowthGrid(&EliminateGrid::ExistVirus, &EliminateGrid::CanVirusSpread);
    if (!grid)
        return;
    // Read before Grow, because afterwards the cell also holds the new virus and the piece to
    // evict has to be the earlier occupant.
    const ItemHandle piece = grid->GetMatchItem();
    const ItemHandle virus = Grow(grid, Kind::Virus);
    if (devours)
        piece->Evict();
    // The effect has the overlay redrawn when it ends.
    const ObjectHandle effect = ShowBaseParticle(EliminateConst::PARTICLE_VIRUS_SHOW, virus->Position());
    // If the effect or its "virus" child is missing, nothing would ask for the redraw later, so it
    // is done at once.
    if (const ObjectHandle animated = effect ? effect->Find("virus") : nullptr)
        animated->Get<EliminateMessager>()->SetManager(manager);
    else
        manager->CheckAllVirusChanged(virus);
}

void EliminateReact::UnderVirusSpread() {
    const GridHandle grid = ChooseGrowthGrid(&EliminateGrid::ExistUnderVirus, &EliminateGrid::CanUnderVirusSpread);
    if (!grid)
        return;
    const ItemHandle virus = Grow(grid, Kind::UnderVirus);
    // The new obstacle raises the target by 1, the opposite of the -1 booked when one is
    // collected.
    if (IsCollectTarget(virus))
        manager->FreshTarget(Kind::UnderVirus, 1, false);
    manager->CheckAllVirusChanged(virus);
}

// The two member pointers let both kinds of virus share one search. A cell qualifies if it is
// open, not yet infected and has an infected neighbour with no clapboard between them. It is
// listed once however many such neighbours it has, and callers must check the result for null.
GridHandle EliminateReact::ChooseGrowthGrid(bool (EliminateGrid::*isInfected)() const,
                                            bool (EliminateGrid::*isOpen)() const) const {
    GridList candidates;
    for (const auto& grid : Grids()) {
        const auto infectsFrom = [&](EliminateGridDirection side) {
            const GridHandle source = grid->GetNeiberByDirection(side);
            // The board is looked for on the neighbour's side that faces this cell: for the
            // neighbour above, that is its Down side.
            return source && std::invoke(isInfected, source) && !source->ExistClapBoard(Opposite(side));
        };
        if (!std::invoke(isInfected, grid) && std::invoke(isOpen, grid) &&
            std::ranges::any_of(REACTION_SIDES, infectsFrom))
            candidates.push_back(grid);
    }
    return ChooseOne(candidates);
}

ItemHandle EliminateReact::Grow(GridHandle grid, Kind kind) {
    const ItemHandle item = NewItem(kind);
    grid->Born(item, false);
    manager->PlaySound(EliminateSoundType::VirusSpread, grid->Position());
    return item;
}

void EliminateReact::SpreadOneInteractionDoneEvent() {
    // Listed first, so that an item that jumps to a later cell does not get a second turn.
    ItemList items;
    for (const auto& grid : Grids())
        std::ranges::copy_if(grid->GetAllItems(), std::back_inserter(items),
                             [](ItemHandle item) { return bool(item); });
    for (const auto& item : items)
        item->OnOneInteractionDone();
}

// Starts one cell beyond the shooter, so its own cell is not hit, and runs to the edge of the
// board. A gap in the board is skipped and does not stop the shot. None is turned away first,
// since a step that does not move would never leave the board.
void EliminateReact::Shoot(GridHandle shooterGrid, EliminateGridDirection direction) {
    if (direction == EliminateGridDirection::None)
        return;
    const GridPlace step = StepOf(direction);
    for (GridPlace place = shooterGrid->Place() + step; Grids().Contains(place); place = place + step)
        if (const GridHandle grid = Grids().At(place))
            for (const auto& item : grid->TryNormalDestroy(Kind::Shooter))
                NormalDestroyItem(item, Kind::Shooter);
}

void EliminateReact::DevilAngelMove(ItemHandle devilAngel) {
    const GridHandle grid = manager->Rules().FindMostEatGrid(devilAngel);
    if (!grid)
        return;
    // The cell is cleared before the move. The mover itself may be in the list and must survive
    // its own meal.
    for (const auto& item : grid->GetDevilAngelEatItems())
        if (item != devilAngel)
            item->DevilAngelDestroy();
    grid->MoveIn(devilAngel, true);
    // The piece that it stood on may have been waiting to match.
    manager->CheckGridsReactions();
    manager->CheckFall();
}

void EliminateReact::VirusSpawn(ItemHandle spawner) {
    const GridPlace centre = spawner->GetContainGrid()->Place();
    // Covers the three by three cells around the spawner, its own included; places without a cell
    // are skipped. The change is reported once, after the last birth, and not for each virus.
    for (int h = 1; h >= -1; --h) {
        for (int w = -1; w <= 1; ++w) {
            if (const GridHandle grid = Grids().At(centre + GridPlace{h, w}))
                grid->Born(NewItem(Kind::Virus), false);
        }
    }
    manager->OnVirusChanged();
}

} // namespace EliminateModule
