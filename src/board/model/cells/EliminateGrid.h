#pragma once

#include "board/model/BoardMatrix.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>

namespace EliminateModule {

class EliminateClapBoard;
class EliminateExit;
class EliminateGridBackground;
class EliminatePage;
class EliminatePortal;
class EliminateRoadTransfer;
class EliminateSpawn;
struct EliminateClapBoardData;
struct EliminateGridData;
struct EliminateItemData;

// One cell of the board. It has a slot for each layer, knows where its items fall to, and carries what stands on its
// sides. Rules and reactions ask it which of its items a hit reaches and what its piece may do. It owns no item: the
// play driver hands them out and takes them back.
class EliminateGrid : public engine::Component {
public:
    using Kind = EliminateItemType;
    using Direction = EliminateGridDirection;

    static constexpr int MAX_LAYER_NUMBER = 9;
    using Slots = std::array<ItemHandle, MAX_LAYER_NUMBER>;

    // A cell that items may fall into, and whether it lies in the same row or column.
    struct NextGrid {
        GridHandle grid;
        bool isStraight;
    };

    // A piece vanishes at `portalPosition`, reappears at `freightPosition` and falls into `outterGrid`.
    struct PortalRoute {
        engine::Vec2 portalPosition;
        engine::Vec2 freightPosition;
        GridHandle outterGrid;
    };

    EliminateGrid(engine::Handle<EliminatePage> page, GridPlace place);

    const int hIndex;
    const int wIndex;

    // Set-up: each step runs for all cells of the page before the next begins

    void InitialGrid(const EliminateGridData& data);
    void InitialClapBoards(std::span<const EliminateClapBoardData> walls);
    // Puts an item in as the level begins; one that is already in its slot goes back to the pool.
    void SetUpItem(ItemHandle item);
    void SetGridBackground(engine::Handle<EliminateGridBackground> tile) { background = tile; }
    void SetRoadTransfer(engine::Handle<EliminateRoadTransfer> piece) { roadTransfer = piece; }

    // Its place

    GridPlace Place() const { return {hIndex, wIndex}; }
    engine::Vec2 Position() const { return Owner().Position(); }
    // Whether a touch at this world point is on the cell.
    bool Contains(engine::Vec2 point) const;
    engine::Handle<EliminatePage> GetParentPage() const { return parentPage; }
    EliminateManager& Manager() const;
    GridHandle GetNeiberByDirection(Direction side) const;
    static bool IsNeighbor(GridHandle a, GridHandle b);
    engine::Handle<EliminateRoadTransfer> RoadTransfer() const { return roadTransfer; }

    // Slots

    ItemHandle GetItemInLayer(EliminateLayer layer) const { return items[Index(layer)]; }
    ItemHandle GetMatchItem() const { return GetItemInLayer(EliminateLayer::Middle); }
    ItemHandle GetTopCoverItem() const;
    // The live slots, from the bottom; empty ones hold none.
    const Slots& GetAllItems() const { return items; }

    // Overwrites the slot of the item's layer, and leaves the item's old cell to the caller. `shouldReset` makes the
    // item as good as new, `shouldResetTrans` centres it, and `shouldFrush` refreshes the fall flags.
    void ReplaceItem(ItemHandle item, bool shouldReset, bool shouldResetTrans, bool shouldFrush);
    // False when the item is not in the cell.
    bool RemoveItem(ItemHandle item, bool shouldFrush);
    void RemoveItem(EliminateLayer layer, bool shouldFrush);
    // Takes the item over from its cell. A living item in its slot is destroyed.
    void MoveIn(ItemHandle item, bool shouldResetTrans);
    // Puts a new item in and plays its birth. A living item in its slot is destroyed.
    void Born(ItemHandle item, bool isPropBorn);
    // Both give the item that travels on, which is another one in a cell that varies its pieces.
    ItemHandle FallTo(ItemHandle item);
    ItemHandle LeaveFrom(ItemHandle item);
    bool SpreadGrass();
    void OnItemChanged();

    // What its contents allow

    bool CanMatch() const;
    bool CanSwitch() const;
    bool CanDoubleTap() const;
    bool CanBorn() const { return !GetTopCoverItem(); }
    bool EnableGenerateItem() const;
    bool CanSpreadGrass() const;
    bool CanVirusSpread() const;
    bool CanUnderVirusSpread() const { return true; }
    bool CanDevilAngelEat(bool isDevil) const;
    ItemList GetDevilAngelEatItems() const;
    bool ExistGrass() const;
    bool ExistLineStopper() const;
    bool ExistVirus() const;
    bool ExistUnderVirus() const;
    bool ExistOverMiddleDestroyItem() const;

    // The items that a hit reaches, from the top down: a match on the cell, a blast on it, a match next to it, a
    // blast next to it, and the destruction of an item anywhere

    ItemList TryNormalDestroy(Kind destroyer) const;
    ItemList TryPropDestroy(Kind special) const;
    ItemList TryEliminateInfluenceDestroy(Kind colour) const;
    ItemList TryPropInfluenceDestroy(Kind special) const;
    ItemList TryItemDestroyInfluence(Kind destroyed) const;

    // Locks

    // Looks at the items, and remembers the answer for `IsGridBusy`.
    bool IsGridBusyWithNoMissleInfo();
    bool IsGridBusy() const { return isGridBusyWithNoMissleInfo || missleLock; }
    // A moving road keeps its cells from being swapped.
    void Lock() { isLock = true; }
    void UnLock() { isLock = false; }
    void MissleLock(bool value) { missleLock = value; }
    bool IsMissleLock() const { return missleLock; }
    // A value above 0 replaces the fall lock. Any other runs it for one frame, and gives true when it runs out.
    bool FallLockCountDown(float newCountDown);
    // Lets the lock run out with the next fall check, which then looks at the cell.
    void ReleaseFallLock() { fallLockCountDown = 0.01f; }
    bool IsFallLocked() const { return fallLockCountDown > 0; }
    float OnlyWatchFallLock() const { return fallLockCountDown; }

    // Falling

    Direction GetCurrentDirection() const { return direction; }
    void ChangeDirection(Direction value);
    // In the current direction, without those that are walled off.
    const std::vector<NextGrid>& GetNextGrids() const { return enabledDirGrids[Index(direction)]; }
    bool IsFallFreezed() const { return isFallFreezed; }
    bool CanFallFrom() const { return canFallFrom; }
    bool CanFallTo(EliminateLayer layer) const { return !IsFallLocked() && CanFallToWithNoLock(layer); }
    bool CanFallToWithNoLock(EliminateLayer layer) const { return canFallTo[Index(layer)]; }

    // Its sides; the spawner and the exit are those of the current direction

    bool ExistSpawner() const { return static_cast<bool>(spawners[Index(direction)]); }
    ItemList Spawn();
    // The exit's world position, when it lets the item out.
    std::optional<engine::Vec2> Exit(ItemHandle item) const;
    // The exit on the side of the current direction, for those that show it.
    engine::Handle<EliminateExit> CurrentExit() const { return exits[Index(direction)]; }
    std::optional<PortalRoute> ExistPortal() const;
    void RemovePortal() { isPortalRemoved = true; }
    bool ExistClapBoard(Direction side) const { return side != Direction::None && clapBoards[Index(side)]; }
    // Whether walls keep items from falling to one of the eight surrounding places.
    bool IsWalledOff(GridPlace step) const;
    void AddClapBoard(engine::Handle<EliminateClapBoard> wall, Direction side);

    // Events of play

    void Wave(engine::Vec2 centre, float influenceFactor, float delay);
    void ShowGridEffect();
    void OnDoubleTapWithNoReact();

private:
    const GridMatrix& PageGrids() const;
    void InitialItem(const EliminateItemData& data);
    void LayTrainPath(ItemHandle train, const EliminateItemData& data);
    void InitialSides(const EliminateGridData& data);
    ObjectHandle CreateSideObject(std::string_view name, Direction slot, Direction side) const;
    void FrushEnabledNextGrids();
    void FrushClapboardInfluence();
    ItemHandle Transform(ItemHandle item, Kind kind);
    void EvictFrom(EliminateLayer layer);
    bool IsPieceFree() const;

    engine::Handle<EliminatePage> parentPage;
    Slots items;

    Direction direction = Direction::Down;
    std::array<GridList, 4> directionGrids;
    // These three have a fifth slot, always empty, for a cell that the wind has left without a direction.
    std::array<std::vector<NextGrid>, 5> enabledDirGrids;

    std::array<engine::Handle<EliminateSpawn>, 5> spawners;
    std::array<engine::Handle<EliminateExit>, 5> exits;
    std::array<engine::Handle<EliminateClapBoard>, 4> clapBoards;
    engine::Handle<EliminatePortal> portal;
    engine::Handle<EliminateRoadTransfer> roadTransfer;
    engine::Handle<EliminateGridBackground> background;
    bool isPortalRemoved = false;

    Kind varyType = Kind::None;
    Kind originVaryType = Kind::None;

    bool isLock = false;
    bool missleLock = false;
    float fallLockCountDown = -1;

    // Asked for every cell on every frame, and therefore kept up to date instead of worked out.
    bool isFallFreezed = false;
    bool canFallFrom = false;
    std::array<bool, MAX_LAYER_NUMBER> canFallTo{};
    bool isGridBusyWithNoMissleInfo = false;
};

} // namespace EliminateModule
