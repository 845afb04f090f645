// The editor's item palette, and the items in the cells.
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"

#include <algorithm>

namespace EliminateModule {

using Editor = EliminateLevelEditorLogicer;

// Keeps the item palette and the items on the board in step. The palette is two parallel lists,
// entries and their counts, and each cell has one item record and one palette index per layer,
// where -1 means no entry. An item's type decides its layer through the template map, and a type
// without a template throws. Placing and clearing go through a few small methods that change
// record, index and count together. Trains need more care: a cell also has a separate train index,
// and the record moves between cell and palette.
EliminateLayer Editor::GetItemLayer(Kind kind) const {
    const auto found = itemLayers.find(kind);
    if (found == itemLayers.end())
        throw engine::Error("{} can't stand in a cell: it has no item template", engine::EnumName(kind));
    return found->second;
}

int Editor::FindNormalItemIndex(Kind kind) const {
    const auto found = std::ranges::find(normalItems, kind, &EliminateItemData::itemType);
    return found == normalItems.end() ? -1 : static_cast<int>(found - normalItems.begin());
}

// Both lists grow together, so one index serves for both.
int Editor::AppendEntry(EliminateItemData record, int count) {
    normalItems.push_back(std::move(record));
    normalItemCounts.push_back(count);
    return static_cast<int>(normalItems.size()) - 1;
}

// Appends the first type the palette lacks and returns the last index. With five entries and no
// type left to add, it returns 4, an entry that was already there.
int Editor::AddNewNormalItems() {
    EditLevel();
    const auto unused = std::ranges::find_if(normalItemTypes, [&](Kind kind) { return FindNormalItemIndex(kind) < 0; });
    if (unused != normalItemTypes.end())
        AppendEntry({.itemType = *unused}, 0);
    return static_cast<int>(normalItems.size()) - 1;
}

int Editor::EntryFor(Kind kind) {
    if (const int known = FindNormalItemIndex(kind); known >= 0)
        return known;
    // Not through `AddNewNormalItems`: with a full palette that answers an entry which is in use.
    const int entry = AppendEntry(EmptyItem(), 0);
    // Setting the type in a second step, and not in the appended record, lets a new train entry
    // also look for a place on the board.
    SetNormalItemType(kind, entry);
    return entry;
}

// A change of type first takes the old type off the board and sets the count to 0. Setting the
// same type again leaves the board alone, except that a train is put down anew.
void Editor::SetNormalItemType(Kind kind, int i) {
    const Kind old = normalItems.at(i).itemType;
    if (kind != old) {
        for (const auto [h, w] : Places()) {
            std::ranges::replace(indexes[h][w].item, i, -1);
            for (EliminateItemData& item : EditCell(h, w).items)
                if (item.itemType == old)
                    item.itemType = Kind::None;
        }
        normalItemCounts[i] = 0;
    }
    normalItems[i].itemType = kind;
    if (kind == Kind::Train)
        InitialTrainItem(i);
}

void Editor::RemoveNormalItem(int removeSelectedIndex) {
    // The entry stays in the list as None. Erasing entry 1 of five would shift entries 2 to 4, and
    // the indexes held by the cells would point at the wrong ones.
    normalItems.at(removeSelectedIndex).itemType = Kind::None;
    for (const auto [h, w] : Places()) {
        for (const Layer layer : engine::EnumValues<Layer>()) {
            // InitialNormalItems ties a loaded train to its entry through the train index and
            // doesn't set the item index, so the test on the item index alone would miss it.
            const bool isItsTrain =
                indexes[h][w].train == removeSelectedIndex && GetNormalItemType(h, w, layer) == Kind::Train;
            if (ItemIndex(h, w, layer) == removeSelectedIndex || isItsTrain)
                SetItemEmpty(h, w, layer);
        }
    }
}

void Editor::SetNormalItem(int h, int w, Kind kind, int customLife) {
    SetNormalItem(h, w, {.itemType = kind, .gridH = h, .gridW = w, .customLife = customLife});
}

// A null cell is left alone. Type None clears the middle layer only, whereas another type goes to
// its own layer and gets a palette entry if it has none.
void Editor::SetNormalItem(int h, int w, const EliminateItemData& itemData) {
    if (IsGridDataNull(h, w))
        return;
    if (itemData.itemType == Kind::None)
        SetNormalItemNone(h, w, Layer::Middle);
    else
        SetNormalItemInternal(h, w, EntryFor(itemData.itemType), itemData);
}

void Editor::SetNormalItem(int h, int w, int itemClickedIndex, int customLife) {
    const Kind kind = normalItems.at(itemClickedIndex).itemType;
    SetNormalItemInternal(h, w, itemClickedIndex, {.itemType = kind, .gridH = h, .gridW = w, .customLife = customLife});
}

// Works as a toggle: a layer that is occupied, or covered by a collector, is cleared, and a free
// one gets the item.
void Editor::SetNormalItemOrNone(int h, int w, int itemClickedIndex, int customLife) {
    const Layer layer = GetNormalItemLayer(itemClickedIndex);
    if (!IsGridLayerEmptyOrNull(h, w, layer) || IsMoreGridItemToken(h, w, layer))
        SetNormalItemNone(h, w, layer);
    else
        SetNormalItem(h, w, itemClickedIndex, customLife);
}

void Editor::SetNormalItemInternal(int h, int w, int index, EliminateItemData record) {
    const Layer layer = GetItemLayer(record.itemType);
    // A cell under a collector anchored in another cell takes no item on that layer, and the count
    // stays as it is.
    if (IsMoreGridItemToken(h, w, layer))
        return;
    if (record.itemType == Kind::Train)
        indexes.at(h).at(w).train = -1;
    GetItemData(h, w, layer) = std::move(record);
    ItemIndex(h, w, layer) = index;
    ++normalItemCounts[index];
}

void Editor::SetNormalItemNone(int h, int w, Layer layer) {
    // Read before SetItemEmpty resets it to -1, or the count could never go down. Random items
    // have index -1 and aren't counted, hence the check below.
    const int index = ItemIndex(h, w, layer);
    SetItemEmpty(h, w, layer);
    if (index >= 0)
        --normalItemCounts[index];
}

void Editor::RemoveNormalItem(int h, int w, Layer layer) {
    SetNormalItemNone(h, w, layer);
    // SetNormalItemNone changes only the type and would leave values such as the path in the
    // record.
    GetItemData(h, w, layer) = EmptyItem();
}

// Leaves the count and the cell's train index alone; callers that need those changed do it
// themselves.
void Editor::SetItemEmpty(int h, int w, Layer layer) {
    GetItemData(h, w, layer).itemType = Kind::None;
    ItemIndex(h, w, layer) = -1;
}

EliminateItemType Editor::GetNormalItemType(int h, int w, Layer layer) const {
    return IsGridDataNull(h, w) ? Kind::None : Cell(h, w).items[Index(layer)].itemType;
}

// A collector is recorded in its top-left cell only and also covers the cells to the right, below,
// and below right. So cell (3,3) is covered by one at (4,3), (4,2) or (3,2). The collector's own
// cell doesn't count as covered.
bool Editor::IsMoreGridItemToken(int h, int w, Layer layer) const {
    return IsCollectorItem(h + 1, w, layer) || IsCollectorItem(h + 1, w - 1, layer) || IsCollectorItem(h, w - 1, layer);
}

bool Editor::CanPutCollectorDown(int h, int w, Layer layer) const {
    const auto isEmpty = [&](int down, int right) { return IsGridLayerEmptyOrNull(h - down, w + right, layer); };
    // HasBlock stands first so that the four cells are looked at only when the whole block exists.
    return HasBlock(h, w, {2, 2}) && isEmpty(0, 0) && isEmpty(0, 1) && isEmpty(1, 0) && isEmpty(1, 1) &&
           !IsMoreGridItemToken(h, w, layer);
}

// Doesn't look for room, which is what CanPutCollectorDown tells. The other three cells get no
// record; IsMoreGridItemToken works out that they are covered.
void Editor::SetNormalItemAsCollector(int h, int w, int i) {
    const Layer layer = GetNormalItemLayer(i);
    GetItemData(h, w, layer) = {.itemType = Kind::Collector, .gridH = h, .gridW = w};
    ItemIndex(h, w, layer) = i;
    ++normalItemCounts[i];
}

void Editor::SetNormalItemAsTrain(int h, int w, int i) {
    const Layer layer = GetNormalItemLayer(i);
    if (!IsGridLayerEmptyOrNull(h, w, layer) || IsMoreGridItemToken(h, w, layer))
        return RemoveNormalItem(h, w, layer);
    PutTrain(h, w, i);
    // PutTrain doesn't count, because it also serves for moving a train.
    ++normalItemCounts[i];
}

// Takes the first place that is free and has a free cell to its left. If there is none, the train
// stays in the palette without standing on the board.
void Editor::InitialTrainItem(int index) {
    const Layer layer = GetItemLayer(Kind::Train);
    for (const auto [h, w] : Places())
        if (IsGridDataNotNull(h, w - 1) && IsGridLayerEmptyOrNull(h, w, layer) &&
            IsGridLayerEmptyOrNull(h, w - 1, layer))
            return PutTrain(h, w, index);
}

// While it stands on the board, the record in its cell is the train; it takes its path along when it moves.
void Editor::PutTrain(int h, int w, int index) {
    const Layer layer = GetNormalItemLayer(index);
    EliminateItemData& train = normalItems[index];
    for (const auto [oldH, oldW] : Places()) {
        if (indexes[oldH][oldW].train != index)
            continue;
        indexes[oldH][oldW].train = -1;
        // A cell can keep its train index after the item was cleared, so the type has to confirm
        // that the train is still there. Otherwise an empty record would overwrite the one in the
        // palette.
        if (GetNormalItemType(oldH, oldW, layer) == Kind::Train) {
            train = GetItemData(oldH, oldW, layer);
            SetItemEmpty(oldH, oldW, layer);
        }
    }
    train.gridH = h;
    train.gridW = w;
    // The path moves along with the train but the tails don't.
    train.tails.clear();
    // Written after the old place was emptied, so putting a train down where it already stands
    // works too.
    GetItemData(h, w, layer) = train;
    indexes[h][w].train = ItemIndex(h, w, layer) = index;
}

void Editor::SetGridItemToRandom(int h, int w, Layer layer) {
    GetItemData(h, w, layer) = {.itemType = Kind::Random, .gridH = h, .gridW = w};
    // Random items have no palette entry.
    ItemIndex(h, w, layer) = -1;
}

void Editor::SetAllEmptyNormalItemsRandom() {
    for (const auto [h, w] : Places())
        if (IsGridLayerEmptyOrNull(h, w, Layer::Middle))
            GetItemData(h, w, Layer::Middle) = {.itemType = Kind::Random};
}

void Editor::FloodSetEmptyGrids() {
    for (const GridPlace place : Places()) {
        if (!IsGridLayerEmptyOrNull(place.h, place.w, Layer::Middle) ||
            IsMoreGridItemToken(place.h, place.w, Layer::Middle))
            continue;
        // Cells filled earlier in this loop count as neighbours, so the fill never puts a colour
        // beside the same colour.
        const auto isBeside = [&](Kind kind) {
            return std::ranges::any_of(GRID_DIRECTIONS, [&](Direction side) {
                const auto [h, w] = place + StepOf(side);
                return GetNormalItemType(h, w, Layer::Middle) == kind;
            });
        };
        std::vector<int> candidates;
        // With colours Match1 to Match5 as entries 0 to 4, and Match1 and Match3 beside the cell,
        // candidates is 1, 3, 4.
        for (int i = 0; i < std::ssize(normalItems); ++i)
            if (IsColour(normalItems[i].itemType) && !isBeside(normalItems[i].itemType))
                candidates.push_back(i);
        // When the neighbours rule out each colour of the palette, the cell stays empty.
        if (!candidates.empty())
            SetNormalItem(place.h, place.w, candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))],
                          -1);
    }
}

} // namespace EliminateModule
