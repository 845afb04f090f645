// How a cell is built from its record, and what stands on its sides.
#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminateClapBoard.h"
#include "board/model/cells/EliminateExit.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/cells/EliminatePortal.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateGridData.h"
#include "board/model/level/WallRule.h"
#include "board/play/EliminateManager.h"
#include "board/play/EliminateSpawn.h"
#include "board/play/movement/EliminateTrainPath.h"

namespace EliminateModule {

using namespace engine;

// Needs a page matrix that already holds every cell, because fall targets and a portal's outer
// cell are looked up in it and kept as handles.
void EliminateGrid::InitialGrid(const EliminateGridData& data) {
    direction = data.direction;
    varyType = originVaryType = data.varyType;
    // A listed place without a cell is dropped here, so later code can use these handles
    // unchecked.
    for (const auto towards : GRID_DIRECTIONS)
        for (const auto place : data.NextPlaces(towards))
            if (const auto next = PageGrids().At(place))
                directionGrids[Index(towards)].push_back(next);
    for (const auto& item : data.items)
        InitialItem(item);
    InitialSides(data);
    // A cell with no items, or one still waiting for a random item, has been through no SetUpItem
    // call, so this covers it too.
    OnItemChanged();
}

void EliminateGrid::InitialItem(const EliminateItemData& data) {
    // The page fills in the random items once it can see all their neighbours.
    if (data.itemType == Kind::None || data.itemType == Kind::Random)
        return;
    const ItemHandle item = EliminateItem::Take(Manager(), data.itemType);
    // The item takes its slot before its own set-up runs, and filth and collector follow on an
    // item that already has its place.
    SetUpItem(item);
    item->InitialItem(this, &data);
    if (!data.pathH.empty())
        LayTrainPath(item, data);
    if (data.isFilthy)
        item->AddFilth(Manager().GetItemInstance(Kind::Filth));
    parentPage->AddCollectorIfNeed(item, data);
    if (item->EnableGrassSpread())
        Manager().OnGrassChanged();
    Manager().CheckAllVirusChanged(item);
}

// ReplaceItem overwrites the slot without looking at the occupant, so that one is released first.
// Only the new item's layer is touched; items in other layers stay.
void EliminateGrid::SetUpItem(ItemHandle item) {
    if (const auto occupant = GetItemInLayer(item->GetItemLayer()))
        Manager().ReleaseItemInstance(occupant->Owner(), occupant->GetItemType());
    ReplaceItem(item, true, true, true);
}

// The record's path leaves out the train's own cell, and every place in it must have a cell, since
// each handle is dereferenced.
void EliminateGrid::LayTrainPath(ItemHandle train, const EliminateItemData& data) {
    GridList path;
    for (std::size_t i = 0; i < data.pathH.size(); ++i)
        path.push_back(PageGrids().At(data.pathH[i], data.pathW[i]));
    train->SetPath(path);

    // Added after SetPath, so the train's path stays without its own cell while the rails cover it
    // as well.
    path.push_back(this);
    const int last = static_cast<int>(path.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // The clamped indices give an end of the track a step of (0, 0) on its open side. With
        // path (2,0), (2,1) and the train at (2,2), the first rail gets (0,1) and (0,0), the
        // middle one (0,1) and (0,-1), the last (0,0) and (0,-1).
        const GridPlace previous = path[std::min(i + 1, last)]->Place() - path[i]->Place();
        const GridPlace next = path[std::max(i - 1, 0)]->Place() - path[i]->Place();
        const auto rail = Manager().GetItemInstance(EliminateConst::TRAIN_PATH, Kind::None);
        rail->Get<EliminateTrainPath>()->SetTrainPath(path[i], previous.h, previous.w, next.h, next.w);
    }
}

// Spawners and exits are stored by flow direction, so turning the cell selects another pair. A
// spawner stands on the side items come from, an exit on the side they leave by.
void EliminateGrid::InitialSides(const EliminateGridData& data) {
    for (const auto& record : data.spawners) {
        if (const Direction flow = record->direction; flow != Direction::None) {
            spawners[Index(flow)] = CreateSideObject("spawner", flow, Opposite(flow))->Add<EliminateSpawn>();
            spawners[Index(flow)]->InitialSpawner(Manager(), this, *record);
        }
    }
    for (const auto& record : data.exits) {
        if (const Direction flow = record->direction; flow != Direction::None) {
            exits[Index(flow)] = CreateSideObject("exit", flow, flow)->Add<EliminateExit>();
            exits[Index(flow)]->InitialExit(*this, *record);
        }
    }
    // The portal record must exist even for a cell without a portal; direction None marks that
    // case.
    if (const auto& record = *data.portal; record.direction != Direction::None) {
        portal = Object::Create("portal", Owner().Parent())->Add<EliminatePortal>();
        portal->InitialPortal(*this, PageGrids().At(record.outterGridH, record.outterGridW), record.visible);
    }
}

ObjectHandle EliminateGrid::CreateSideObject(std::string_view name, Direction slot, Direction side) const {
    const auto object = Object::Create(std::string(name) + '_' + std::to_string(Index(slot)), Owner());
    object->SetLocalPosition(CellStep(side));
    return object;
}

// Must follow InitialGrid for all cells, as it filters the neighbours' directionGrids too.
void EliminateGrid::InitialClapBoards(std::span<const EliminateClapBoardData> walls) {
    for (const auto& record : walls) {
        // Both cells may list the wall that they share.
        if (record.direction == Direction::None || ExistClapBoard(record.direction))
            continue;
        const auto wall = Manager().GetItemInstance(Kind::ClapBoard)->GetOrAdd<EliminateClapBoard>();
        wall->Owner().SetParent(Owner());
        clapBoards[Index(record.direction)] = wall;
        // Registers the wall with the cell behind it, whose own record of it is then skipped. A
        // wall may have no such cell.
        if (wall->InitialClapBoard(record, PageGrids()) && wall->GetNextGrid())
            wall->GetNextGrid()->AddClapBoard(wall, wall->GetNextDirection());
    }
    // Runs without walls too, so that every cell gets its enabledDirGrids.
    FrushClapboardInfluence();
}

void EliminateGrid::AddClapBoard(Handle<EliminateClapBoard> wall, Direction side) {
    clapBoards[Index(side)] = wall;
    FrushClapboardInfluence();
}

// The wall check can look at cells around the one that falls, so a new wall here may close a
// neighbour's path as well.
void EliminateGrid::FrushClapboardInfluence() {
    for (int h = -1; h <= 1; ++h)
        for (int w = -1; w <= 1; ++w)
            if (const auto grid = PageGrids().At(Place() + GridPlace{h, w}))
                grid->FrushEnabledNextGrids();
}

void EliminateGrid::FrushEnabledNextGrids() {
    for (const auto towards : GRID_DIRECTIONS) {
        auto& enabled = enabledDirGrids[Index(towards)];
        enabled.clear();
        // Keeps the record's order of targets. A step of (1, 0) counts as straight, (1, 1) does
        // not.
        for (const auto& next : directionGrids[Index(towards)])
            if (const GridPlace step = next->Place() - Place(); !IsWalledOff(step))
                enabled.push_back({next, step.h == 0 || step.w == 0});
    }
}

bool EliminateGrid::IsWalledOff(GridPlace step) const {
    return IsStepWalledOff(step, [this](GridPlace offset, Direction side) {
        const auto grid = PageGrids().At(Place() + offset);
        // A missing cell counts as having no wall.
        return grid && grid->ExistClapBoard(side);
    });
}

ItemList EliminateGrid::Spawn() {
    // Direction None selects the fifth slot, which is empty, so such a cell spawns nothing.
    const auto spawner = spawners[Index(direction)];
    return spawner ? spawner->Spawn() : ItemList();
}

std::optional<Vec2> EliminateGrid::Exit(ItemHandle item) const {
    const auto exit = exits[Index(direction)];
    if (!exit || !item || !exit->Exit(*item))
        return std::nullopt;
    return exit->Owner().Position();
}

std::optional<EliminateGrid::PortalRoute> EliminateGrid::ExistPortal() const {
    if (!portal || isPortalRemoved)
        return std::nullopt;
    return portal->GetPortalInfo();
}

} // namespace EliminateModule
