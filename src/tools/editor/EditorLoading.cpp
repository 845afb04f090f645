// How a new or a stored sub-level gets into the editor.
#include "board/model/level/EliminateConst.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"

#include <algorithm>

namespace EliminateModule {

namespace {

using Editor = EliminateLevelEditorLogicer;
using EliminateConst::MAX_GRID_HEIGHT;
using EliminateConst::MAX_GRID_WIDTH;

// Fills the editor with a default sub-level or with a stored one. For a stored level, the cells of
// its first page are copied into the matrix and given records of their own. Spawners, exits,
// portals, items and controllers are then read from the cells and the page in turn, which rebuilds
// the palettes and each cell's indexes into them. Controllers come last, since they add to the
// items and the palette that the item pass starts afresh. The level cover holds a separate text
// copy, so edits reach it only through a flush.
constexpr int DefaultColourCount = 5;

// The count isn't checked here: it must lie between 0 and the number of match colours.
std::vector<EliminateItemType> FirstColours(int count) {
    return {MATCH_COLOURS.begin(), MATCH_COLOURS.begin() + count};
}

// Going through text gives a level that shares no record with its source, which a plain copy would
// do through the shared pointers in the cells.
EliminateLevelData TextCopy(const EliminateLevelData& level) {
    return EliminateLevelData::ToLevelData(EliminateLevelData::ToLevelString(level));
}

// A list of the wrong length is refilled as a whole, not padded: two values where three are needed
// become three fillers, and the two are lost.
template <class T>
void FitList(std::vector<T>& list, std::size_t size, T filler) {
    if (list.size() != size)
        list.assign(size, filler);
}

// So that edits don't reach the record that the cell was copied from.
void Unshare(EliminateGridData& cell) {
    // Each pointer is dereferenced without a check, so a cell must come with all its spawner, exit
    // and portal records set, even for sides that hold nothing.
    const auto own = []<class Record>(std::shared_ptr<Record>& record) { record = std::make_shared<Record>(*record); };
    for (auto& spawner : cell.spawners)
        own(spawner);
    for (auto& exit : cell.exits)
        own(exit);
    own(cell.portal);
}

} // namespace

void Editor::InitialLevelData() {
    InitialEmptyLevelData();
    // Taken after the empty level is complete, as the cover stores the level as it is at this
    // moment.
    levelCover = EliminateLevelCoverData{.subLevels = {TextCopy(levelData)}};
    currentSubLevelIndex = 0;
}

void Editor::InitialEmptyLevelData() {
    levelData = {.pages = {{.width = MAX_GRID_WIDTH, .height = MAX_GRID_HEIGHT}},
                 .targets = {{Kind::Match1, 10}},
                 .countDown = 10,
                 .scores = {100, 200, 300}};
    pageIndex = 0;
    // Makes the next flush write the new board and not return early.
    flushed = false;

    spawners.clear();
    AddSpawner();
    // The lists run parallel, one value per item type, so they must all have the same length.
    SetSpawner(0, {.direction = Direction::Down,
                   .itemTypes = FirstColours(DefaultColourCount),
                   .rates = std::vector(DefaultColourCount, 1),
                   .mustExistThresholds = std::vector(DefaultColourCount, 1),
                   .sameTimeThresholds = std::vector(DefaultColourCount, -1),
                   .lessThanTargetCounts = std::vector(DefaultColourCount, false)});

    ResetMatrix(MAX_GRID_HEIGHT, MAX_GRID_WIDTH);
    for (int h = 0; h < GridH(); ++h)
        for (int w = 0; w < GridW(); ++w)
            NewOneGrid(h, w);
    // Items fall down from the highest row, so only that row gets the spawner. Its entry 0 and the
    // cells must exist by now.
    for (int w = 0; w < GridW(); ++w)
        SetGridSpawner(GridH() - 1, w, 0);
    SetFallOneDirectionAllGrids(Direction::Down);

    portals.clear();
    normalItems.clear();
    normalItemCounts.clear();
    for (const Kind colour : FirstColours(DefaultColourCount))
        AppendEntry({.itemType = colour}, 0);
    InitialRandomItemData(DefaultColourCount);
    ResetWind();
}

// Counts 0 to 5 are used as given, and 0 leaves both lists empty. A negative count or a larger one
// such as 9 gives 5. Each colour is paired with a 1.
void Editor::InitialRandomItemData(int matchTypeCount) {
    // All six colours are not on offer: six gives the default too.
    const int count = matchTypeCount >= 0 && matchTypeCount < 6 ? matchTypeCount : DefaultColourCount;
    EditPage().randomItem = {FirstColours(count), std::vector(count, 1)};
}

void Editor::ResetWind() {
    const EliminateWaveWidth row{std::vector(MAX_GRID_WIDTH, Direction::Up)};
    // The wind table has the largest board size, whatever the size of the page.
    EditPage().wind = {.timeInterval = DefaultWindSeconds, .H0 = std::vector(MAX_GRID_HEIGHT, row)};
}

// Without a level the editor goes blank: no cover, and a page index of -1. A cover that already
// has sub-levels is kept, and the given level is taken as its first one.
void Editor::ReloadLevelData(std::optional<EliminateLevelData> reroadLevelData) {
    if (!reroadLevelData) {
        engine::Log::Info("<color=orange>空白关卡</color>");
        levelData = {};
        pageIndex = -1;
        levelCover.reset();
        return;
    }
    levelData = std::move(*reroadLevelData);
    currentSubLevelIndex = 0;
    // The copy is made before the refresh, which may change levelData, for example by resetting
    // the wind.
    if (!levelCover || levelCover->subLevels.empty())
        levelCover = EliminateLevelCoverData{.subLevels = {TextCopy(levelData)}};
    RefreshEditorLevelData();
}

void Editor::RefreshEditorLevelData() {
    const EliminatePageData& page = levelData.pages.at(0);
    // Checked before the matrix is built with this size. A height or width of 0 passes.
    if (page.height < 0 || page.height > MAX_GRID_HEIGHT || page.width < 0 || page.width > MAX_GRID_WIDTH)
        throw engine::Error("a page of {} by {} is too large", page.width, page.height);
    pageIndex = 0;
    flushed = false;

    ResetMatrix(page.height, page.width);
    for (const EliminateGridData& cell : page.grids) {
        if (IsCoordOutside(cell.hIndex, cell.wIndex))
            throw engine::Error("the cell at row {}, column {} is off its page", cell.hIndex, cell.wIndex);
        // If two stored cells have the same place, the later one replaces the earlier.
        Unshare(gridsData[cell.hIndex][cell.wIndex].emplace(cell));
    }
    InitialSpawners();
    InitialExits();
    InitialPortals();
    InitialNormalItems();
    // Has to follow InitialNormalItems, which clears the palette and would drop the entries added
    // here.
    InitialItemControllers();
    if (!page.wind.existWind)
        ResetWind();
}

// Builds a palette from the records on the board. Records with equal contents become one entry,
// and the cells then share its pointer, so that editing the entry changes all of them.
template <class Record>
void Editor::GatherSides(SideKind<Record> kind) {
    kind.palette.clear();
    for (const auto [h, w] : Places()) {
        for (auto& side : EditCell(h, w).*kind.records) {
            if (side->direction == Direction::None)
                continue;
            // When nothing matches, equal is the end, and its distance from the start is the index
            // the new entry will get: 2 in a palette of two. The index is taken before push_back,
            // which makes the iterator invalid.
            const auto equal = std::ranges::find_if(kind.palette, [&](const auto& entry) { return *entry == *side; });
            (indexes[h][w].*kind.indexes)[Index(side->direction)] = static_cast<int>(equal - kind.palette.begin());
            if (equal == kind.palette.end())
                kind.palette.push_back(side);
            else
                side = *equal;
        }
    }
}

// The lists are brought to the length of itemTypes before gathering. Otherwise two spawners that
// differ only in a missing list would become two entries.
void Editor::InitialSpawners() {
    for (const auto [h, w] : Places()) {
        for (const auto& spawner : EditCell(h, w).spawners) {
            const std::size_t kinds = spawner->itemTypes.size();
            if (kinds == 0)
                spawner->rates.clear();
            FitList(spawner->sameTimeThresholds, kinds, -1);
            FitList(spawner->mustExistThresholds, kinds, -1);
            FitList(spawner->lessThanTargetCounts, kinds, false);
        }
    }
    GatherSides(SpawnerSides());
}

void Editor::InitialExits() {
    GatherSides(ExitSides());
}

void Editor::InitialPortals() {
    portals.clear();
    for (const auto [h, w] : Places()) {
        // Portals aren't merged like spawners: each one on the board gets its own entry, which
        // shares its record with the cell.
        if (Cell(h, w).portal->direction != Direction::None) {
            indexes[h][w].portal = PortalCount();
            portals.push_back(Cell(h, w).portal);
        }
    }
}

void Editor::InitialNormalItems() {
    normalItems.clear();
    normalItemCounts.clear();
    for (const auto [h, w] : Places()) {
        // Copied before InitGridItemsData sets up the cell's layers. Each item then goes to the
        // layer of its type, as its position in the stored list doesn't tell the layer.
        const std::vector<EliminateItemData> stored = Cell(h, w).items;
        InitGridItemsData(h, w);
        for (const EliminateItemData& item : stored) {
            const Kind kind = item.itemType;
            // A train's path marks are made anew by every flush.
            if (kind == Kind::None || kind == Kind::PlaceHolder || kind == Kind::TrainTarget)
                continue;
            const Layer layer = GetItemLayer(kind);
            GetItemData(h, w, layer) = item;
            if (kind == Kind::Train) {
                // Each train has an entry of its own, which keeps its path, while other items
                // share one entry per type.
                indexes[h][w].train = AppendEntry(item, 1);
            } else if (kind != Kind::Random) {
                int entry = FindNormalItemIndex(kind);
                if (entry < 0)
                    entry = AppendEntry({.itemType = kind,
                                         .gridH = item.gridH,
                                         .gridW = item.gridW,
                                         .tails = item.tails,
                                         .pathH = item.pathH,
                                         .pathW = item.pathW},
                                        0);
                ++normalItemCounts[entry];
                ItemIndex(h, w, layer) = entry;
            }
        }
    }
}

void Editor::InitialItemControllers() {
    std::map<Kind, int> entries;
    for (const EliminateItemData& controller : GetCurrentPageData().itemControllers) {
        const Kind kind = controller.controllerType == Kind::None ? controller.itemType : controller.controllerType;
        const Layer layer = GetItemLayer(kind);
        // Each linker controller gets a new entry, because the index is what separates the groups
        // at the next flush. Other kinds share one: two linker groups and two collectors add three
        // entries.
        if (kind == Kind::Linker || !entries.contains(kind))
            entries[kind] = AppendEntry({.itemType = kind}, 1);

        // A linker controller puts nothing at its own place, since that cell is among its
        // listeners too.
        if (kind != Kind::Linker) {
            const int h = controller.gridH, w = controller.gridW;
            // A collector gets its full record back. The other kinds need only type and place.
            GetItemData(h, w, layer) =
                kind == Kind::Collector ? controller : EliminateItemData{.itemType = kind, .gridH = h, .gridW = w};
            ItemIndex(h, w, layer) = entries[kind];
        }
        RestoreListeners(controller, layer, entries[kind]);
    }
}

// Linker cells were stored as LinkListener and become linkers again, and the items under a letter
// block return to their own layers. Listeners of other controllers are passed over, as a flush
// makes them anew.
void Editor::RestoreListeners(const EliminateItemData& controller, Layer layer, int entry) {
    for (const EliminateItemData& listener : controller.itemListeners) {
        const int h = listener.gridH, w = listener.gridW;
        if (controller.itemType == Kind::Linker) {
            GetItemData(h, w, layer) = {.itemType = Kind::Linker, .gridH = h, .gridW = w};
            ItemIndex(h, w, layer) = entry;
        } else if (controller.itemType == Kind::Letter) {
            const Layer own = GetItemLayer(listener.itemType);
            const int known = FindNormalItemIndex(listener.itemType);
            GetItemData(h, w, own) = listener;
            ItemIndex(h, w, own) = known >= 0 ? known : AppendEntry({.itemType = listener.itemType}, 1);
        }
    }
}

} // namespace EliminateModule
