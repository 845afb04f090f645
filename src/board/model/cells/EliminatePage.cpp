/*
 * Builds a board page over several frames and then answers queries about its cells. InitialPage
 * drives the set-up in a fixed order: cells, random items, controllers, background, roads, mask,
 * wind and the hide module, with later steps reading what earlier ones put into the shared matrix
 * of cells. The position of the cells' root is copied to the roots made after it, which keeps the
 * layers aligned. During play the page turns the wind, finds cells by point and refreshes grass
 * overlays that were marked dirty.
 */
#include "board/model/cells/EliminatePage.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/cells/EliminateRoad.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminatePageData.h"
#include "board/play/EliminateHide.h"
#include "board/play/EliminateManager.h"
#include "board/play/movement/EliminateWind.h"
#include "board/presentation/EliminateSceneUtility.h"
#include "board/presentation/SceneObjectExtension.h"
#include "board/presentation/cells/EliminateGrassShowModule.h"
#include "board/presentation/cells/EliminateGridBackground.h"
#include "engine/core/Error.h"
#include "engine/render/Sorting.h"

namespace EliminateModule {

using namespace engine;

namespace {

// The cells that would make a line of three, or a square, with a piece at (0, 0).
constexpr GridPlace LINE_PARTNERS[][2] = {{{2, 0}, {1, 0}}, {{1, 0}, {-1, 0}}, {{-1, 0}, {-2, 0}},
                                          {{0, 2}, {0, 1}}, {{0, 1}, {0, -1}}, {{0, -1}, {0, -2}}};
// The four squares that have the piece at one of their corners.
constexpr GridPlace SQUARE_PARTNERS[][3] = {
    {{1, 0}, {1, 1}, {0, 1}}, {{0, 1}, {-1, 1}, {-1, 0}}, {{-1, 0}, {-1, -1}, {0, -1}}, {{0, -1}, {1, -1}, {1, 0}}};

// The colours that would make a match at the place.
ItemTypeSet FrozenColours(const GridMatrix& grids, GridPlace place) {
    // A place off the board, a missing cell and an empty middle slot all give None.
    const auto colourAt = [&](GridPlace offset) {
        const GridHandle grid = grids.At(place + offset);
        return grid && grid->GetMatchItem() ? grid->GetMatchItem()->GetMatchItemType() : EliminateItemType::None;
    };
    ItemTypeSet frozen;
    // The first partner sets the colour and the others must equal it. None is excluded, or a group
    // of empty cells would count as alike. For place (4, 4), one colour at (6, 4) and (5, 4)
    // freezes that colour.
    const auto freezeIfAlike = [&](std::span<const GridPlace> partners) {
        const auto colour = colourAt(partners.front());
        if (colour != EliminateItemType::None && std::ranges::count(partners, colour, colourAt) == std::ssize(partners))
            frozen.insert(colour);
    };
    std::ranges::for_each(LINE_PARTNERS, freezeIfAlike);
    std::ranges::for_each(SQUARE_PARTNERS, freezeIfAlike);
    return frozen;
}

// Centres the used columns. The used rows sit lower than centred, which leaves room for the HUD.
Vec2 GridsOrigin(const EliminatePageData& data) {
    // Starts with the bounds reversed, so that the first cell sets both.
    Vec2 lowest(data.width, data.height);
    Vec2 highest(0, 0);
    for (const auto& grid : data.grids) {
        lowest = glm::min(lowest, Vec2(grid.wIndex, grid.hIndex));
        highest = glm::max(highest, Vec2(grid.wIndex, grid.hIndex));
    }
    // For used columns 1 to 7 and rows 0 to 8 both sums are 8, which moves the root by -4 cell
    // sides in x and -5.4 in y.
    return -(lowest + highest) * EliminateConst::GRID_SIDE_SIZE * Vec2(0.5f, 0.675f);
}

// Shared by cells and background tiles, so that a tile lands on its cell when both roots have the
// same position.
void PlaceAsCell(Object& object, Object& root, GridPlace place) {
    object.SetName(Format("grid_{}_{}", place.h, place.w));
    PlaceUnder(object, root, EliminateUtility::GetGridPosition(place.h, place.w));
}

} // namespace

// Defaulted here, where EliminateHide and EliminateGrassShowModule are complete types, as a
// unique_ptr needs to delete them.
EliminatePage::EliminatePage() = default;
EliminatePage::~EliminatePage() = default;

// The record is taken by value so that it lives in the coroutine's frame. The steps awaited below
// hold a pointer to it across frames.
Routine EliminatePage::InitialPage(EliminatePageData data, ManagerHandle driver) {
    manager = driver;
    grids = GridMatrix(data.height, data.width);
    collectors = CollectorMatrix(data.height, data.width);
    // This root must come first: gridsRoot is still empty in this call, and each later
    // CreateSortedRoot copies its position.
    gridsRoot = CreateSortedRoot("grids", Owner(), 0);
    gridsRoot->SetLocalPosition(GridsOrigin(data));

    co_await InitialGrids(&data);
    // Waits until the fixed items are in place, since the choice of colours depends on them.
    co_await FillRandomItems(&data);
    for (const auto& controller : data.itemControllers)
        InitialItemController(controller);
    InitialBackground();
    const ObjectHandle windShowRoot = CreateSortedRoot("windRoot", Owner(), 1);
    InitialRoads(data);
    InitialMask();
    if (data.wind.existWind) {
        wind = Owner().Add<EliminateWind>();
        wind->InitialWind(data.wind, data.grids, grids, manager, windShowRoot);
    }
    // Until this is set, GenerateItemIfNeed does nothing.
    eliminateHide = std::make_unique<EliminateHide>(manager, data);
}

ObjectHandle EliminatePage::CreateSortedRoot(std::string name, ObjectHandle parent, int order) const {
    const ObjectHandle root = Object::Create(std::move(name), parent);
    root->Add<SortingGroup>()->SetSortingOrder(order);
    if (gridsRoot)
        root->SetPosition(gridsRoot->Position());
    return root;
}

// Gives up the rest of the frame, which lets loading progress show between batches.
Routine EliminatePage::ReportProgress() {
    manager->FireGameLoadingProcessChanged(0.015f);
    co_await NextFrame();
}

// Three passes, because a cell's set-up looks up other cells and its walls refilter the
// neighbours' fall targets. Merging them would make cells miss neighbours that come later in the
// record.
Routine EliminatePage::InitialGrids(const EliminatePageData* data) {
    constexpr int createdPerFrame = 30;
    for (int index = 0; const auto& record : data->grids) {
        const ObjectHandle object = Object::Create("", gridsRoot);
        PlaceAsCell(*object, *gridsRoot, record.Place());
        grids.Set(record.Place(), object->Add<EliminateGrid>(this, record.Place()));
        // The test holds at index 0, 30, 60 and so on, so 81 cells pause three times, the first
        // time after a single cell.
        if (index++ % createdPerFrame == 0)
            co_await ReportProgress();
    }
    constexpr int initialisedPerFrame = 2;
    for (int index = 0; const auto& record : data->grids) {
        grids.At(record.Place())->InitialGrid(record);
        if (index++ % initialisedPerFrame == 0)
            co_await ReportProgress();
    }
    for (const auto& record : data->grids)
        grids.At(record.Place())->InitialClapBoards(record.clapBoards);
}

// Cells are filled in record order, and each choice sees the pieces placed before it. Neighbours
// still empty freeze nothing; the last cell of a possible line or square is the one that sees its
// partners alike.
Routine EliminatePage::FillRandomItems(const EliminatePageData* data) {
    constexpr int filledPerFrame = 10;
    for (int index = 0; const auto& record : data->grids) {
        for (const auto& item : record.items) {
            if (item.itemType != EliminateItemType::Random)
                continue;
            const ItemTypeSet frozen = FrozenColours(grids, record.Place());
            // An item's own list of kinds takes precedence over the page's random settings.
            const auto kind = item.randomItemTypes.empty()
                                  ? data->randomItem.GetRandomType(frozen)
                                  : EliminateRandomItemData::GetSpecialRandomType(item.randomItemTypes, frozen);
            // With None as the result the slot stays as it is.
            if (kind != EliminateItemType::None)
                grids.At(record.Place())->SetUpItem(EliminateItem::Take(*manager, kind));
        }
        if (index++ % filledPerFrame == 0)
            co_await ReportProgress();
    }
}

// Sets up one item that controls parts lying in several cells. Each part takes a slot in its own
// cell, while the controller is only told its cell and is not put into a slot here.
void EliminatePage::InitialItemController(const EliminateItemData& data) {
    if (data.itemType == EliminateItemType::Letter && data.itemListeners.empty())
        return;
    const ItemHandle controller = EliminateItem::Take(*manager, data.itemType);
    ItemList parts;
    for (const auto& record : data.itemListeners) {
        const ItemHandle part = parts.emplace_back(EliminateItem::Take(*manager, record.itemType));
        // Releases whatever already lies in the part's layer there, random pieces included.
        grids.At(record.gridH, record.gridW)->SetUpItem(part);
        part->SetItemController(controller);
    }
    controller->InitialItem(grids.At(data.gridH, data.gridW));
    controller->SetItemListeners(std::move(parts), data.controllerType);
    AddCollectorIfNeed(controller, data);
}

// Called for items of cells and for controllers alike. The collector is filed under the place in
// the record, and a collect type of None means there is none.
void EliminatePage::AddCollectorIfNeed(ItemHandle item, const EliminateItemData& data) {
    if (data.collectData.collectType == EliminateItemType::None)
        return;
    item->SetCollector(data);
    collectors.Set({data.gridH, data.gridW}, item);
}

// Goes over every place of the matrix, not just the cells, because a place without a cell may need
// edge pieces for its neighbours. Such a tile gets no fill and belongs to no cell.
void EliminatePage::InitialBackground() {
    const ObjectHandle root = CreateSortedRoot("background", manager->GetBackgroundShow(), -2);
    const auto hasCell = [this](GridPlace place) { return static_cast<bool>(grids.At(place)); };
    for (int h = 0; h < grids.Height(); ++h) {
        for (int w = 0; w < grids.Width(); ++w) {
            const int neighbourhood = EliminateGridBackground::Neighbourhood({h, w}, hasCell);
            if (!EliminateGridBackground::NeedsTile(neighbourhood))
                continue;
            const auto tile =
                manager->GetInstance(EliminateConst::GRID_BACKGROUND, false)->Get<EliminateGridBackground>();
            PlaceAsCell(tile->Owner(), *root, {h, w});
            tile->InitialGridBackground();
            tile->ShowPieces(neighbourhood);
            if (const GridHandle grid = grids.At(h, w)) {
                // Makes a chequered pattern: (0, 1) gives true, (0, 0) and (1, 1) give false.
                tile->ShowFill((h + w) % 2 == 1);
                grid->SetGridBackground(tile);
            }
        }
    }
    // Comes after the loop so that the tiles placed under the root get the layer too.
    root->SetLayerRecursively(BoardLayer::PageMask);
}

void EliminatePage::InitialRoads(const EliminatePageData& data) {
    const ObjectHandle root = CreateSortedRoot("roadRoot", Owner(), -2);
    for (const auto& record : data.Roads()) {
        // The size before the push serves as the number, so names start at road_0.
        const auto road = Object::Create(Format("road_{}", roads.size()), root)->Add<EliminateRoad>();
        road->InitRoad(*this, record);
        roads.push_back(road);
    }
}

void EliminatePage::InitialMask() {
    maskGO = EliminateUtility::CreateGridsMask(Owner(), manager->maskCamera, "mask");
    // Mirrors the game root's vertical offset: (3, 5) becomes (3, -5).
    maskGO->SetLocalPosition(manager->GameRoot()->LocalPosition() * Vec2(1, -1));
    maskGO->SetActive(false);
}

// Also answers for a place without a cell, using the formula that positions the cells.
Vec2 EliminatePage::GetGridPosition(int h, int w) const {
    const GridHandle grid = grids.At(h, w);
    return grid ? grid->Position() : gridsRoot->Position() + EliminateUtility::GetGridPosition(h, w);
}

// Gives null when no cell contains the point.
GridHandle EliminatePage::GridAt(Vec2 point) const {
    const auto found = std::ranges::find_if(grids, [point](GridHandle grid) { return grid->Contains(point); });
    return found != grids.end() ? *found : nullptr;
}

// Tells whether the wind turned. The turn comes before ShowWind, which runs even when nothing
// turned.
bool EliminatePage::WindWave() {
    if (!wind)
        return false;
    const bool hasTurned = wind->WindChangeDirection();
    wind->ShowWind();
    return hasTurned;
}

void EliminatePage::GenerateItemIfNeed(GridHandle grid) {
    if (eliminateHide)
        eliminateHide->GenerateItemIfNeed(grid);
}

// Takes ownership of the module. A second one for the same kind throws before it is initialised,
// and the first stays in use.
void EliminatePage::AddGrassShowModule(EliminateItemType kind, std::unique_ptr<EliminateGrassShowModule> module) {
    if (grassShowModuleMap.contains(kind))
        throw Error("The page already has an overlay for {}", EnumName(kind));
    module->Initialize(this);
    grassShowModuleMap[kind] = std::move(module);
}

// Only marks the overlay, so many changes before the next update cost one refresh. A kind without
// an overlay is ignored.
void EliminatePage::SetGrassShowModuleDirty(EliminateItemType kind) {
    if (const auto found = grassShowModuleMap.find(kind); found != grassShowModuleMap.end())
        found->second->ShouldRefreshShow = true;
}

void EliminatePage::UpdateGrassShowModule() {
    // The flag is cleared before the refresh, so a request raised while refreshing is kept for the
    // next call.
    for (const auto& [kind, module] : grassShowModuleMap)
        if (std::exchange(module->ShouldRefreshShow, false))
            module->RefreshShow();
}

} // namespace EliminateModule
