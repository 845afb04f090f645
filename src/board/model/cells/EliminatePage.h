#pragma once

#include "board/model/BoardMatrix.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>

namespace EliminateModule {

class EliminateGrassShowModule;
class EliminateHide;
class EliminateRoad;
class EliminateWind;
struct EliminateItemData;
struct EliminatePageData;

// The living board that is built from a page record: its cells and their tiles, its collectors, roads, wind and hidden
// items, and a count of the items of each kind.
class EliminatePage : public engine::Component {
public:
    EliminatePage();
    ~EliminatePage() override;

    // Builds the page over many frames, reporting progress to the driver. The record must have passed validation.
    engine::Routine InitialPage(EliminatePageData data, ManagerHandle driver);

    ManagerHandle Manager() const { return manager; }
    const GridMatrix& GetGrids() const { return grids; }
    const CollectorMatrix& GetCollectors() const { return collectors; }
    const std::vector<engine::Handle<EliminateRoad>>& GetRoads() const { return roads; }
    ObjectHandle GetGridsRoot() const { return gridsRoot; }
    // The board-shaped mask of the tutorial and the boosters; inactive until it is shown.
    ObjectHandle GetMaskGO() const { return maskGO; }

    engine::Vec2 GetGridsCenterPosition() const { return gridsRoot->Position(); }
    // The world position of a place, whether or not it has a cell.
    engine::Vec2 GetGridPosition(int h, int w) const;
    // The cell under a world point, if any.
    GridHandle GridAt(engine::Vec2 point) const;

    // Makes the item a collector, if its record says so.
    void AddCollectorIfNeed(ItemHandle item, const EliminateItemData& data);
    // Runs the wind for one frame; true when it changed the fall directions.
    bool WindWave();
    void GenerateItemIfNeed(GridHandle grid);

    void AddItemCount(EliminateItemType kind) { ++itemsCounts[static_cast<int>(kind)]; }
    void MinusItemCount(EliminateItemType kind) { --itemsCounts[static_cast<int>(kind)]; }
    int GetItemCount(EliminateItemType kind) const { return itemsCounts[static_cast<int>(kind)]; }

    // The overlays that join neighbouring covers of one kind into one shape; at most one for a kind.
    void AddGrassShowModule(EliminateItemType kind, std::unique_ptr<EliminateGrassShowModule> module);
    void SetGrassShowModuleDirty(EliminateItemType kind);
    void UpdateGrassShowModule();

private:
    ObjectHandle CreateSortedRoot(std::string name, ObjectHandle parent, int order) const;
    engine::Routine ReportProgress();
    engine::Routine InitialGrids(const EliminatePageData* data);
    engine::Routine FillRandomItems(const EliminatePageData* data);
    void InitialItemController(const EliminateItemData& data);
    void InitialBackground();
    void InitialRoads(const EliminatePageData& data);
    void InitialMask();

    ManagerHandle manager;
    GridMatrix grids;
    CollectorMatrix collectors;
    std::vector<engine::Handle<EliminateRoad>> roads;
    engine::Handle<EliminateWind> wind;
    std::unique_ptr<EliminateHide> eliminateHide;
    ObjectHandle gridsRoot;
    ObjectHandle maskGO;
    std::array<int, ITEM_TYPE_COUNT> itemsCounts{};
    std::map<EliminateItemType, std::unique_ptr<EliminateGrassShowModule>> grassShowModuleMap;
};

} // namespace EliminateModule
