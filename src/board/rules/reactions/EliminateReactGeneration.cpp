// Items that appear when others are destroyed, and other ways of putting an item into a cell.
#include "board/model/cells/EliminatePage.h"
#include "board/model/level/EliminateLevelData.h"
#include "board/rules/reactions/ReactionSupport.h"

#include <numeric>

namespace EliminateModule {

using namespace engine;

namespace {

// Random stands for one of the match colours, each equally likely. Other kinds pass through
// unchanged.
EliminateItemType Resolved(EliminateItemType kind) {
    if (kind != EliminateItemType::Random)
        return kind;
    return MATCH_COLOURS[Random::Range(0, static_cast<int>(MATCH_COLOURS.size()))];
}

} // namespace

// Lets the whole board respond to the destruction of one kind. The list is completed before the
// first hit, because a hit may change cells that have not been asked yet.
void EliminateReact::OnOneItemDestroy(Kind destroyed) {
    ItemList reacting;
    for (const auto& grid : Grids())
        for (const auto& item : grid->TryItemDestroyInfluence(destroyed))
            reacting.push_back(item);
    for (const auto& item : reacting)
        NormalDestroyItem(item, destroyed);
}

// Follows the first rule for the destroyed kind, if there is one: one item may appear in the same
// cell, and others fly out to free cells elsewhere.
void EliminateReact::GenerateItemsOnDestroy(ItemHandle destroyed, std::span<const EliminateGenerateData> rules) {
    const auto rule = std::ranges::find(rules, destroyed->GetItemType(), &EliminateGenerateData::destroyType);
    if (rule == rules.end())
        return;
    const GridHandle origin = destroyed->GetContainGrid();
    // Leaves out the origin, which gets its own item on the next line.
    GridList freeGrids = GetCanGenerateGrids(origin);
    GenerateItemInGrid(origin, RandomGetItemType(rule->samePlaceTypes, rule->samePlaceRates), false);

    // Does nothing for None or when no free cell is left, so a crowded board simply receives fewer
    // items.
    const auto flyOut = [&](Kind kind) {
        if (kind != Kind::None && !freeGrids.empty())
            GenerateOneItemFly(Resolved(kind), destroyed->Position(), TakeAt(freeGrids, ChooseIndex(freeGrids.size())));
    };
    // The obligatory items come first and so have first claim on the free cells.
    for (const Kind kind : rule->mustTypes)
        flyOut(kind);
    // With a mayCount of 3 and two free cells there are two draws. A draw of None uses up its turn
    // but no cell.
    for (int left = std::min<int>(rule->mayCount, freeGrids.size()); left > 0; --left)
        flyOut(RandomGetItemType(rule->mayTypes, rule->mayRates));
}

GridList EliminateReact::GetCanGenerateGrids(GridHandle exclusiveGrid) const {
    GridList found;
    for (const auto& grid : Grids())
        if (grid != exclusiveGrid && grid->EnableGenerateItem())
            found.push_back(grid);
    return found;
}

// The draw includes the sum itself, which gives the first kind one chance more than its weight.
EliminateItemType EliminateReact::RandomGetItemType(std::span<const Kind> kinds, std::span<const int> weights) {
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    if (sum <= 0 || kinds.empty())
        return Kind::None;
    // Weights 2 and 3 give a sum of 5 and a draw from 0 to 5: 0, 1 and 2 pick the first kind, 3, 4
    // and 5 the second.
    int remainder = Random::Range(0, sum + 1);
    for (std::size_t i = 0; i < std::min(kinds.size(), weights.size()); ++i)
        if ((remainder -= weights[i]) <= 0)
            return kinds[i];
    // Reached only when there are more weights than kinds; the surplus weight then falls to the
    // last kind.
    return kinds.back();
}

void EliminateReact::GenerateItemInGrid(GridHandle grid, Kind kind, bool forceGenerate) {
    if (kind == Kind::None)
        return;
    kind = Resolved(kind);
    // The item is made before the check, because only the item tells which layer it needs. If that
    // layer is taken and nothing forces it, the new item is handed back.
    const ItemHandle item = NewItem(kind);
    if (!forceGenerate && grid->GetItemInLayer(item->GetItemLayer())) {
        manager->ReleaseItemInstance(item->Owner(), kind);
        return;
    }
    ReplaceItem(grid, item);
    item->Born(false);
    manager->CheckFall();
}

void EliminateReact::ReplaceItem(GridHandle grid, ItemHandle newItem) {
    if (!grid || !newItem)
        return;
    // Looked up before the replacement, after which the layer holds the new item.
    const ItemHandle occupant = grid->GetItemInLayer(newItem->GetItemLayer());
    grid->ReplaceItem(newItem, true, false, true);
    if (occupant)
        occupant->Evict();
    // Grass and viruses are drawn by overlays.
    grid->GetParentPage()->SetGrassShowModuleDirty(newItem->GetItemType());
    manager->CheckAllVirusChanged(newItem);
}

// Flies a picture to the cell and creates the real item only on arrival. A kind without a picture
// appears in the cell at once.
void EliminateReact::GenerateOneItemFly(Kind kind, Vec2 start, GridHandle grid) {
    const ObjectHandle picture = TakeFlyPicture(kind);
    if (!picture) {
        GenerateOneItem(kind, grid);
        return;
    }
    constexpr float timeCost = 4;
    constexpr float arcHeight = 3;
    const Vec2 end = grid->Position();
    // The bend lies midway and 3 above the higher end: from (0, 0) to (4, 2) it is at (2, 5).
    const Vec2 corner((start.x + end.x) / 2, std::max(start.y, end.y) + arcHeight);
    // Keeps the cell from taking a falling piece during the flight. The arrival releases it only
    // after the new item is in place.
    grid->FallLockCountDown(UNTIL_RELEASED);
    manager->BesierMove(picture, start, corner, end, timeCost, NO_DELAY, false, 1, 1, WhileFlying([=, this] {
                            manager->ReleaseEffect(picture);
                            GenerateOneItem(kind, grid);
                            grid->ReleaseFallLock();
                        }));
}

// Takes over the layer even when it is occupied, unlike GenerateItemInGrid without force.
void EliminateReact::GenerateOneItem(Kind kind, GridHandle grid) {
    const ItemHandle item = NewItem(kind);
    const ItemHandle occupant = grid->GetItemInLayer(item->GetItemLayer());
    // A dying one has been counted already.
    const bool replacesLivingItem = occupant && occupant->IsLiving();
    ReplaceItem(grid, item);
    if (replacesLivingItem && IsCollectTarget(occupant))
        TryCollectTarget(occupant, 0, false, +1);
    item->Born(false);
    manager->OnOneItemGenerateDone();
}

} // namespace EliminateModule
