// How the edited sub-level gets back into its stored form.
#include "engine/core/Error.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"

#include <utility>

namespace EliminateModule {

using Editor = EliminateLevelEditorLogicer;

// Turns the live board back into the stored page and writes it to both the level cover and
// levelData. The work runs on a copy of the editor, because MakeItemControllers empties slots and
// adds path marks that the live board must not get. Items that span several cells become
// controllers, with one listener per covered cell, and the remaining items stay in their cells. A
// multi-cell item that doesn't fit the board throws before the cover or levelData is written. The
// flushed flag makes a second call return at once.
void Editor::FlushCurrentSubLevelData() {
    if (flushed)
        return;
    EliminateLevelData stored = EditLevel();
    EliminatePageData& page = stored.pages.at(pageIndex);

    Editor scratch = *this;
    // This must run before the cells are copied below, since it takes out of scratch the items
    // that are stored in controllers instead.
    page.itemControllers = scratch.MakeItemControllers();
    page.grids.clear();
    for (const auto [h, w] : Places()) {
        page.grids.push_back(scratch.Cell(h, w));
        // In the editor an item's position in the list is its layer. The stored list has no empty
        // slots, so the loader finds the layer again from the item's type.
        std::erase_if(page.grids.back().items, [](const auto& item) { return item.itemType == Kind::None; });
    }

    // The cover gets a copy rebuilt from text, which shares no records with the editor. It has to
    // be made before stored is moved from.
    levelCover.value().subLevels.at(currentSubLevelIndex) =
        EliminateLevelData::ToLevelData(EliminateLevelData::ToLevelString(stored));
    levelData = std::move(stored);
    flushed = true;
}

std::vector<EliminateItemData> Editor::MakeItemControllers() {
    using enum EliminateItemType;
    std::vector<EliminateItemData> controllers;
    for (const auto [h, w] : Places()) {
        for (EliminateItemData& slot : EditCell(h, w).items) {
            // Copied because the branches below may empty the slot while the item's values are
            // still needed.
            const EliminateItemData item = slot;
            // Only type and place go along, so a cake or bowl controller carries no other values
            // of the item. Unlike a letter block or a collector, the item itself also stays in its
            // cell.
            const EliminateItemData whole{
                .itemType = item.itemType, .gridH = item.gridH, .gridW = item.gridW, .controllerType = item.itemType};
            if (letterSizeMap.contains(item.itemType)) {
                slot = EmptyItem();
                controllers.push_back(SetOneItemController(item));
            } else if (item.itemType == Linker) {
                // This empties the whole group, including cells the scan has yet to reach, so a
                // group of three linkers gives one controller and not three.
                controllers.push_back(SetOneLinkerController(item));
            } else if (item.itemType == Collector) {
                slot = EmptyItem();
                // The full record is passed here, since the collector's slot is now empty and the
                // controller is what the loader restores it from.
                controllers.push_back(WithFourParts(item, {PlaceHolder, PlaceHolder, PlaceHolder, PlaceHolder}));
            } else if (item.itemType == BigCake) {
                controllers.push_back(
                    WithFourParts(whole, {BigCakeListener1, BigCakeListener2, BigCakeListener3, BigCakeListener4}));
            } else if (item.itemType == FruitBowl) {
                constexpr Kind Part = FruitBowlListener;
                controllers.push_back(WithFourParts(whole, {Part, Part, Part, Part}));
            } else if (item.itemType == Train) {
                MarkTrainPath(item);
            }
        }
    }
    return controllers;
}

void Editor::RequireBlock(const EliminateItemData& item, BlockSize size) const {
    if (!HasBlock(item.gridH, item.gridW, size))
        throw engine::Error("the {} at row {}, column {} reaches over a hole or off the board",
                            engine::EnumName(item.itemType), item.gridH, item.gridW);
}

EliminateItemData Editor::SetOneItemController(const EliminateItemData& block) {
    const BlockSize size = letterSizeMap.at(block.itemType);
    RequireBlock(block, size);
    EliminateItemData letter{
        .itemType = Kind::Letter, .gridH = block.gridH, .gridW = block.gridW, .controllerType = block.itemType};
    // The block's own place is its top-left cell, and rows count downwards from there. With height
    // 2 and width 3 at row 5, column 2, it visits rows 5 and 4, columns 2 to 4.
    for (int h = block.gridH; h > block.gridH - size.height; --h)
        for (int w = block.gridW; w < block.gridW + size.width; ++w)
            if (!IsGridLayerEmptyOrNull(h, w, Layer::Down1))
                letter.itemListeners.push_back(std::exchange(GetItemData(h, w, Layer::Down1), EmptyItem()));
    return letter;
}

EliminateItemData Editor::SetOneLinkerController(const EliminateItemData& linker) {
    const Layer layer = GetItemLayer(Kind::Linker);
    // The palette index tells linker groups apart, as all linkers have the same type.
    const int group = ItemIndex(linker.gridH, linker.gridW, layer);
    EliminateItemData controller{
        .itemType = Kind::Linker, .gridH = linker.gridH, .gridW = linker.gridW, .controllerType = Kind::Linker};
    for (const auto [h, w] : Places()) {
        if (ItemIndex(h, w, layer) == group && GetNormalItemType(h, w, layer) == Kind::Linker) {
            controller.itemListeners.push_back({.itemType = Kind::LinkListener, .gridH = h, .gridW = w});
            SetItemEmpty(h, w, layer);
        }
    }
    return controller;
}

EliminateItemData Editor::WithFourParts(EliminateItemData controller, std::array<Kind, 4> parts) const {
    RequireBlock(controller, {2, 2});
    // A collector that was loaded still carries the listeners of its stored controller. Without
    // this, four more would be added to them.
    controller.itemListeners.clear();
    // The order is top left, top right, bottom left, bottom right: for row 4, column 2 that is
    // (4,2), (4,3), (3,2), (3,3). The parts are matched to the cells in this order.
    for (int i = 0; i < 4; ++i)
        controller.itemListeners.push_back(
            {.itemType = parts[i], .gridH = controller.gridH - i / 2, .gridW = controller.gridW + i % 2});
    return controller;
}

void Editor::MarkTrainPath(const EliminateItemData& train) {
    for (std::size_t i = 0; i < train.pathH.size(); ++i) {
        // The first step of the path becomes the target and the later ones placeholders. The
        // loader skips both kinds.
        const Kind mark = i == 0 ? Kind::TrainTarget : Kind::PlaceHolder;
        const int h = train.pathH[i], w = train.pathW.at(i);
        GetItemData(h, w, GetItemLayer(mark)) = {.itemType = mark, .gridH = h, .gridW = w};
    }
}

} // namespace EliminateModule
