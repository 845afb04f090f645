// A cell's slots, and what its contents allow.
#include "board/model/cells/EliminateGrid.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/cells/EliminateGridBackground.h"
#include "board/rules/EliminateMoveConfig.h"
#include "board/rules/EliminateRule.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"

namespace EliminateModule {

using namespace engine;

namespace {

using Slots = EliminateGrid::Slots;
using ItemTest = bool (EliminateItem::*)() const;

// Whether an item in the given layer or above passes the test.
template <class Test>
bool AnyItem(const Slots& slots, Test test, EliminateLayer lowest = EliminateLayer::Bottom) {
    for (int layer = Index(lowest); layer < EliminateGrid::MAX_LAYER_NUMBER; ++layer)
        if (const EliminateItem* item = slots[layer].Get(); item && std::invoke(test, *item))
            return true;
    return false;
}

// Looks only above the middle layer, so a piece's own freezing flags do not count against it here.
bool AnyCover(const Slots& slots, ItemTest test) {
    return AnyItem(slots, test, EliminateLayer::Up1);
}

// Which items keep a hit from the layers below them.
enum class Shield { LivingItems, AllItems, Nothing };

// Walks from the top layer down and returns the accepted items in that order. An item that is not
// accepted can still cover those below it. With LivingItems, a living cover keeps the hit from the
// piece under it, while a dying one lets it through; with AllItems both keep it off.
template <class Test>
ItemList ReachedItems(const Slots& slots, Shield shield, Test accepts) {
    ItemList reached;
    bool isCovered = false;
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        const EliminateItem* item = slot->Get();
        if (!item)
            continue;
        if ((!isCovered || item->IgnoreCover()) && accepts(*item))
            reached.push_back(*slot);
        // Updated after the test, so that an item does not shield itself.
        isCovered |= shield == Shield::AllItems || (shield == Shield::LivingItems && !item->IsDying());
    }
    return reached;
}

bool IsEdible(const EliminateItem& item) {
    return item.CanDestroy(EliminateItemType::All) && !item.EnableLifeLoop();
}

} // namespace

EliminateGrid::EliminateGrid(Handle<EliminatePage> page, GridPlace place)
    : hIndex(place.h), wIndex(place.w), parentPage(page) {}

EliminateManager& EliminateGrid::Manager() const {
    return *parentPage->Manager();
}

const GridMatrix& EliminateGrid::PageGrids() const {
    return parentPage->GetGrids();
}

// Measured in the cell's own space, so the touch area is a square that turns and scales with the
// cell; its edge counts as inside.
bool EliminateGrid::Contains(Vec2 point) const {
    const Vec2 offset = glm::abs(Owner().WorldToLocal().Point(point));
    return std::max(offset.x, offset.y) <= EliminateConst::GRID_COLLIDER_SIZE / 2;
}

// None is a valid side and gives no neighbour, as does a side that leads off the page; a value
// outside the enumeration's range throws.
GridHandle EliminateGrid::GetNeiberByDirection(Direction side) const {
    if (side < Direction::Up || side > Direction::None)
        throw Error("dir is out of range: {}", Index(side));
    return side == Direction::None ? nullptr : PageGrids().At(Place() + StepOf(side));
}

bool EliminateGrid::IsNeighbor(GridHandle a, GridHandle b) {
    return a && b && DirectionOf(b->Place() - a->Place()) != Direction::None;
}

ItemHandle EliminateGrid::GetTopCoverItem() const {
    for (int layer = Index(EliminateLayer::Top); layer > Index(EliminateLayer::Middle); --layer)
        if (items[layer])
            return items[layer];
    return nullptr;
}

// Overwrites the slot without evicting whoever is in it, so callers clear the slot first or know
// it to be empty. Without `shouldFrush` the cached fall flags keep describing the old contents
// until OnItemChanged next runs.
void EliminateGrid::ReplaceItem(ItemHandle item, bool shouldReset, bool shouldResetTrans, bool shouldFrush) {
    if (!item)
        return;
    items[Index(item->GetItemLayer())] = item;
    item->Owner().SetParent(Owner());
    if (shouldReset)
        item->InitialItem(this);
    item->JustSetParentGrid(this);
    if (shouldResetTrans)
        ResetLocalTransform(item->Owner());
    if (shouldFrush)
        OnItemChanged();
}

// Empties the slot only if it holds this very item, so a late call for an item that has already
// been replaced leaves its successor alone and returns false.
bool EliminateGrid::RemoveItem(ItemHandle item, bool shouldFrush) {
    if (!item || GetItemInLayer(item->GetItemLayer()) != item)
        return false;
    RemoveItem(item->GetItemLayer(), shouldFrush);
    return true;
}

void EliminateGrid::RemoveItem(EliminateLayer layer, bool shouldFrush) {
    items[Index(layer)] = nullptr;
    if (shouldFrush)
        OnItemChanged();
}

void EliminateGrid::EvictFrom(EliminateLayer layer) {
    if (const auto occupant = GetItemInLayer(layer))
        occupant->Evict();
}

void EliminateGrid::MoveIn(ItemHandle item, bool shouldResetTrans) {
    // Leaving the old cell comes first. If that is this same cell, EvictFrom then finds the slot
    // empty instead of evicting the item that is moving in.
    if (const auto previous = item->GetContainGrid())
        previous->RemoveItem(item, true);
    EvictFrom(item->GetItemLayer());
    ReplaceItem(item, false, shouldResetTrans, true);
}

void EliminateGrid::Born(ItemHandle item, bool isPropBorn) {
    EvictFrom(item->GetItemLayer());
    ReplaceItem(item, true, false, true);
    item->Born(isPropBorn);
    // Remembers the newborn piece's kind, which LeaveFrom gives back if the cell has a `varyType`.
    if (item->GetItemLayer() == EliminateLayer::Middle)
        originVaryType = item->GetItemType();
}

// Returns the item that now stands in the cell. In a cell with a `varyType` that is a new piece
// and the one passed in has been evicted, so the caller must go on with the result. A piece of
// kind A entering a cell that varies to B becomes B, and LeaveFrom turns it back into A.
ItemHandle EliminateGrid::FallTo(ItemHandle item) {
    if (varyType != Kind::None && item->GetItemLayer() == EliminateLayer::Middle) {
        originVaryType = item->GetItemType();
        item = Transform(item, varyType);
    }
    ReplaceItem(item, false, false, true);
    return item;
}

// The result is in no slot of this cell, and may be another object than the item passed in; the
// caller has to place it.
ItemHandle EliminateGrid::LeaveFrom(ItemHandle item) {
    RemoveItem(item->GetItemLayer(), true);
    if (varyType == Kind::None || item->GetItemLayer() != EliminateLayer::Middle)
        return item;
    // A piece that was spawned or generated here never had another kind.
    const Kind ownKind = std::exchange(originVaryType, Kind::None);
    return ownKind == Kind::None ? item : Transform(item, ownKind);
}

// Makes a piece of another kind at the old one's position, then evicts the old one. It fills no
// slot: FallTo puts the successor into the cell, LeaveFrom hands it to its caller.
ItemHandle EliminateGrid::Transform(ItemHandle item, Kind kind) {
    const ItemHandle successor = EliminateItem::Take(Manager(), kind);
    successor->InitialItem(this);
    successor->StartFall(false);
    // The position has to be read before the old item is evicted.
    successor->Owner().SetPosition(item->Position());
    item->Evict();
    return successor;
}

// Grass needs an empty bottom slot, no `roadTransfer` and no item that freezes the spread. When it
// returns false nothing has changed; when true, the target and the manager have been told.
bool EliminateGrid::SpreadGrass() {
    if (roadTransfer || GetItemInLayer(EliminateLayer::Bottom) || AnyItem(items, &EliminateItem::FreezeGrassSpread))
        return false;
    ReplaceItem(EliminateItem::Take(Manager(), Kind::Grass), true, false, true);
    Manager().FreshTarget(Kind::Grass, -1, false);
    Manager().OnGrassChanged();
    return true;
}

// Recomputes the cached fall flags, so it must follow every change of the slots or of the
// direction. One freezing item blocks falling both out of the cell and into all of its layers. An
// empty cell with a spawner can be fallen from and into at once.
void EliminateGrid::OnItemChanged() {
    isFallFreezed = AnyItem(items, &EliminateItem::FreezeFall);
    const ItemHandle piece = GetMatchItem();
    canFallFrom = !isFallFreezed && ((piece && piece->EnableFall()) || ExistSpawner());
    for (int layer = 0; layer < MAX_LAYER_NUMBER; ++layer)
        canFallTo[layer] = !isFallFreezed && !items[layer];
}

bool EliminateGrid::IsPieceFree() const {
    const ItemHandle piece = GetMatchItem();
    return piece && !piece->IsItemBusy();
}

bool EliminateGrid::CanMatch() const {
    // IsPieceFree comes first because it also rules out a missing piece, which the next call would
    // dereference.
    return IsPieceFree() && GetMatchItem()->EnableMatch() && !AnyCover(items, &EliminateItem::FreezeMatch);
}

bool EliminateGrid::CanSwitch() const {
    // `isLock` stops swaps only; CanMatch and CanDoubleTap do not look at it.
    return !isLock && IsPieceFree() && GetMatchItem()->EnableSwitch() && !AnyCover(items, &EliminateItem::FreezeSwitch);
}

bool EliminateGrid::CanDoubleTap() const {
    return IsPieceFree() && !AnyCover(items, &EliminateItem::FreezeDoubleTap);
}

bool EliminateGrid::EnableGenerateItem() const {
    const ItemHandle piece = GetMatchItem();
    return CanBorn() && (!piece || piece->EnableGenerateItem());
}

// Any cover refuses the grass. Beneath none, an empty cell or a matchable piece lets it in, and of
// the other pieces only the kinds listed below do.
bool EliminateGrid::CanSpreadGrass() const {
    if (GetTopCoverItem())
        return false;
    const ItemHandle piece = GetMatchItem();
    if (!piece || piece->EnableMatch())
        return true;
    const Kind kind = piece->GetItemType();
    return IsBetween(kind, Kind::Missle, Kind::Exchange) || kind == Kind::DoughNut || kind == Kind::DoughNut1;
}

bool EliminateGrid::CanVirusSpread() const {
    return GetMatchItem() && !AnyItem(items, &EliminateItem::FreezeVirusSpread);
}

// A devil is drawn by positive items and an angel by the others, while edible ones draw both. The
// item that tempts need not be edible, so true here does not promise that GetDevilAngelEatItems
// returns something.
bool EliminateGrid::CanDevilAngelEat(bool isDevil) const {
    const auto tempts = [isDevil](const EliminateItem& item) { return item.IsPositive() == isDevil || IsEdible(item); };
    return AnyItem(items, tempts, EliminateLayer::Middle);
}

ItemList EliminateGrid::GetDevilAngelEatItems() const {
    // No shield applies, so a piece is returned along with the covers above it, topmost first.
    return ReachedItems(items, Shield::Nothing, [](const EliminateItem& item) {
        return item.GetItemLayer() >= EliminateLayer::Middle && IsEdible(item);
    });
}

bool EliminateGrid::ExistGrass() const {
    return AnyItem(items, &EliminateItem::EnableGrassSpread);
}

bool EliminateGrid::ExistLineStopper() const {
    return AnyItem(items, &EliminateItem::StopLineInfluence);
}

bool EliminateGrid::ExistVirus() const {
    return AnyItem(items,
                   [](const auto& item) { return !item.IsDying() && EliminateRule::IsVirus(item.GetItemType()); });
}

bool EliminateGrid::ExistUnderVirus() const {
    return AnyItem(items,
                   [](const auto& item) { return !item.IsDying() && EliminateRule::IsUnderVirus(item.GetItemType()); });
}

bool EliminateGrid::ExistOverMiddleDestroyItem() const {
    return AnyItem(items, [](const auto& item) { return item.CanDestroy(Kind::All); }, EliminateLayer::Middle);
}

// Only collects what the hit reaches; destroying is left to the caller. A cover that is already
// dying no longer protects the piece, so a second hit can reach it.
ItemList EliminateGrid::TryNormalDestroy(Kind destroyer) const {
    return ReachedItems(items, Shield::LivingItems, [=](const auto& item) { return item.CanDestroy(destroyer); });
}

ItemList EliminateGrid::TryPropDestroy(Kind special) const {
    return ReachedItems(items, Shield::LivingItems,
                        [=](const auto& item) { return item.CanPropDestroyWithNoLock(special); });
}

ItemList EliminateGrid::TryEliminateInfluenceDestroy(Kind colour) const {
    // Unlike a direct hit, influence is stopped by a dying cover too, so the piece under it stays
    // unreached until that cover has left its slot.
    return ReachedItems(items, Shield::AllItems,
                        [=](const auto& item) { return item.MatchInfluence(colour) && item.CanDestroy(colour); });
}

ItemList EliminateGrid::TryPropInfluenceDestroy(Kind special) const {
    return ReachedItems(items, Shield::AllItems,
                        [=](const auto& item) { return item.PropInfluence(special) && item.CanDestroy(special); });
}

ItemList EliminateGrid::TryItemDestroyInfluence(Kind destroyed) const {
    // Reaches every layer, but passes over busy items.
    return ReachedItems(items, Shield::Nothing,
                        [=](const auto& item) { return item.ItemDestroyInfluence(destroyed) && !item.IsItemBusy(); });
}

bool EliminateGrid::IsGridBusyWithNoMissleInfo() {
    isGridBusyWithNoMissleInfo = AnyItem(items, &EliminateItem::IsItemBusy);
    return isGridBusyWithNoMissleInfo;
}

// A value above 0 sets a new lock in place of the old one and returns false. Any other value
// counts the current lock down by this frame's time, and returns true only on the call that ends
// it. UNTIL_RELEASED does not run down this way, because taking a frame's time from the largest
// float leaves it unchanged.
bool EliminateGrid::FallLockCountDown(float newCountDown) {
    if (newCountDown > 0) {
        fallLockCountDown = newCountDown;
        return false;
    }
    if (!IsFallLocked())
        return false;
    fallLockCountDown -= Time::Delta();
    return !IsFallLocked();
}

void EliminateGrid::ChangeDirection(Direction value) {
    direction = value;
    // Whether something can fall from here depends on the spawner of the direction.
    OnItemChanged();
}

void EliminateGrid::Wave(Vec2 centre, float influenceFactor, float delay) {
    // One freezing item keeps the whole cell still, not just itself.
    if (AnyItem(items, &EliminateItem::FreezeWave))
        return;
    // The direction is normalized, so the push points away from the centre and its strength does
    // not depend on the distance; callers express that through the factor and the delay.
    const Vec2 push = Normalized(Position() - centre) * influenceFactor * EliminateMoveConfig::Instance().waveScale;
    for (const auto& item : items)
        if (item && item->EnableWave())
            item->Wave(push, delay);
}

void EliminateGrid::ShowGridEffect() {
    if (background)
        background->Flash();
}

void EliminateGrid::OnDoubleTapWithNoReact() {
    if (const auto piece = GetMatchItem())
        piece->OnDoubleTapWithNoReact();
}

} // namespace EliminateModule
