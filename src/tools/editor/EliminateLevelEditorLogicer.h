#pragma once

#include "board/model/level/EliminateLevelCoverData.h"
#include "tools/editor/ItemLayers.h"

namespace EliminateModule {

// A level while it is being authored, with every operation that edits it. The converter drives it as a designer would
// click through an editor.
//
// Begin with `InitialLevelData`, or with `SetLevelCover` and `ReloadLevelData`; edit; then `FlushCurrentSubLevelData`
// puts the sub-level into the cover. After a flush it must be loaded again before it is edited.
//
// The cells live in a matrix, addressed by row `h` (0 is the bottom) and column `w`, each with a slot for every layer.
// Spawners, exits, portals and item kinds live in palettes, whose entries are never deleted, only turned to `None`;
// cells share the palette's own spawner, exit and portal records. A bad index or a missing cell throws, except where
// an operation says otherwise.
class EliminateLevelEditorLogicer {
public:
    using Kind = EliminateItemType;
    using Direction = EliminateGridDirection;
    using Layer = EliminateLayer;
    using Matrix = std::vector<std::vector<std::optional<EliminateGridData>>>;
    template <class Record>
    using Palette = std::vector<std::shared_ptr<Record>>;

    struct BlockSize {
        int width, height;
    };

    static const std::vector<Kind> normalItemTypes;
    static const std::vector<Kind> canGenerateTypes;
    // A block's record stands in its top left cell.
    static const std::map<Kind, BlockSize> letterSizeMap;
    static const std::map<Kind, BlockSize> moreGridTypes;
    static constexpr std::array regularSizeTypes{Kind::Letter, Kind::Line};

    explicit EliminateLevelEditorLogicer(ItemLayers itemLayers) : itemLayers(std::move(itemLayers)) {}

    // The sub-level under edit. Its page has cells only after a flush.
    EliminateLevelData levelData;

    // The level and its sub-levels (EditorLoading.cpp, EditorFlush.cpp)

    void InitialLevelData();
    void ReloadLevelData(std::optional<EliminateLevelData> reroadLevelData);
    void RefreshEditorLevelData();
    // Throws, and changes nothing, when an item that spans several cells lacks one. A repeated flush does nothing.
    void FlushCurrentSubLevelData();

    std::optional<EliminateLevelCoverData>& LevelCover() { return levelCover; }
    void SetLevelCover(EliminateLevelCoverData cover) { levelCover = std::move(cover); }
    int CurrentSubLevelIndex() const { return currentSubLevelIndex; }
    void SetCurrentSubLevelIndex(int index) { currentSubLevelIndex = index; }
    EliminatePageData& GetCurrentPageData() { return levelData.pages.at(pageIndex); }
    EliminateRandomItemData& GetRandomItemData() { return GetCurrentPageData().randomItem; }
    void InitialRandomItemData(int matchTypeCount);

    // Cells and their fall links (EditorCells.cpp)

    const Matrix& GridsData() const { return gridsData; }
    int GridH() const { return static_cast<int>(gridsData.size()); }
    int GridW() const { return gridsData.empty() ? 0 : static_cast<int>(gridsData.front().size()); }
    // The existing cells, row by row from the bottom.
    std::vector<GridPlace> Places() const;
    bool ExitstGrid() const { return !Places().empty(); }
    // These four answer for any place.
    bool IsCoordOutside(int h, int w) const { return h < 0 || w < 0 || h >= GridH() || w >= GridW(); }
    bool IsGridDataNull(int h, int w) const { return IsCoordOutside(h, w) || !gridsData[h][w]; }
    bool IsGridDataNotNull(int h, int w) const { return !IsGridDataNull(h, w); }
    EliminateGridData* GetGridData(int h, int w) { return IsGridDataNull(h, w) ? nullptr : &*gridsData[h][w]; }
    // Every cell of the block with this top left cell exists.
    bool HasBlock(int h, int w, BlockSize size) const;

    void CreateGridsDataIfNeed();
    void NewOneGrid(int h, int w);
    void SetGridDataNull(int h, int w);
    void InitGridItemsData(int h, int w);
    void SetGridDirection(int h, int w, Direction direction) { EditCell(h, w).direction = direction; }
    void SetFallOneDirectionAllGrids(Direction direction);
    void SetOneGridOneDirectionNextGrids(int h, int w, Direction direction);
    void SetGridFallNoDirection(int h, int w, Direction direction);
    bool IsGridExisFallDirection(int h, int w, Direction direction) const;

    // Items (EditorItems.cpp)

    Layer GetItemLayer(Kind kind) const;
    const std::vector<EliminateItemData>& NormalItems() const { return normalItems; }
    const std::vector<int>& NormalItemCounts() const { return normalItemCounts; }
    Layer GetNormalItemLayer(int i) const { return GetItemLayer(normalItems.at(i).itemType); }
    int AddNewNormalItems();
    void SetNormalItemType(Kind kind, int i);
    void RemoveNormalItem(int removeSelectedIndex);

    // By kind or record, these do nothing where there is no cell, and `None` clears the middle layer.
    void SetNormalItem(int h, int w, Kind kind, int customLife = -1);
    void SetNormalItem(int h, int w, const EliminateItemData& itemData);
    void SetNormalItem(int h, int w, int itemClickedIndex, int customLife);
    void SetNormalItemOrNone(int h, int w, int itemClickedIndex, int customLife);
    void RemoveNormalItem(int h, int w, Layer layer);
    void SetItemEmpty(int h, int w, Layer layer);
    // `None` where there is no cell.
    Kind GetNormalItemType(int h, int w, Layer layer) const;
    EliminateItemData& GetItemData(int h, int w, Layer layer) { return EditCell(h, w).items.at(Index(layer)); }
    bool IsGridLayerEmptyOrNull(int h, int w, Layer layer) const {
        return GetNormalItemType(h, w, layer) == Kind::None;
    }

    // A collector in a neighbouring cell reaches over this one.
    bool IsMoreGridItemToken(int h, int w, Layer layer) const;
    bool CanPutCollectorDown(int h, int w, Layer layer) const;
    void SetNormalItemAsCollector(int h, int w, int i);
    bool IsCollectorItem(int h, int w, Layer layer) const { return GetNormalItemType(h, w, layer) == Kind::Collector; }
    void SetCollectorToEmptyItem(int h, int w, Layer layer) { GetItemData(h, w, layer) = EmptyItem(); }
    void SetNormalItemAsTrain(int h, int w, int i);

    void SetGridItemToRandom(int h, int w, Layer layer);
    void SetAllEmptyNormalItemsRandom();
    void FloodSetEmptyGrids();

    // Spawners, exits, portals and walls (EditorSides.cpp)

    const Palette<EliminateSpawnData>& Spawners() const { return spawners; }
    int SpawnerCount() const { return static_cast<int>(spawners.size()); }
    EliminateSpawnData& GetSpawner(int index) const { return *spawners.at(index); }
    bool IsInvalidSpawner(int index) const { return !IsLive(spawners, index); }
    int GetSpawnerDirectionIndex(int h, int w, Direction side) const {
        return indexes.at(h).at(w).spawner.at(Index(side));
    }
    void AddSpawner();
    void SetSpawner(int spawnClickedIndex, EliminateSpawnData newSpawnData);
    // Appends a copy of the entry.
    void SetSpawner(int spawnClickedIndex);
    // Does nothing where there is no cell.
    void SetGridSpawner(int h, int w, int spawnClickedIndex);
    void SetClickedSpawnOrNull(int h, int w, int spawnClickedIndex);
    void RemoveSpawner(int removeSelectedIndex);

    int ExitCount() const { return static_cast<int>(exits.size()); }
    // Null while there is no exit at all.
    EliminateExitData* GetExit(int index) const { return exits.empty() ? nullptr : exits.at(index).get(); }
    bool IsValidExit(int i) const { return IsLive(exits, i); }
    int GetDirectionExitIndex(int h, int w, Direction side) const { return indexes.at(h).at(w).exit.at(Index(side)); }
    void AddExit();
    void SetExit(int exitClickedIndex, EliminateExitData newExitData);
    // Does nothing where there is no cell.
    void SetExit(int h, int w, int exitClickedIndex);
    void SetClickedExitOrNull(int h, int w, int exitClickedIndex);
    void RemoveExit(int removeSelectedIndex);

    // A portal and its entrance; a portal of direction `None` at (-1, -1) when no cell holds it.
    struct PlacedPortal {
        std::shared_ptr<EliminatePortalData> data;
        int inh, inw;
    };

    const Palette<EliminatePortalData>& Portals() const { return portals; }
    int PortalCount() const { return static_cast<int>(portals.size()); }
    EliminatePortalData& GetPortal(int index) const { return *portals.at(index); }
    bool IsValidPortal(int i) const { return IsLive(portals, i); }
    // At the first free cell of the highest row that has one.
    void AddPortal();
    PlacedPortal GetPortalDataAndCoord(int portalClickedIndex) const;
    // Moves the entrance, unless (h, w) has one already.
    void SetInPortal(int h, int w, int portalClickedIndex, const PlacedPortal& portal);
    void SetOutPortal(int h, int w, EliminatePortalData& portalData);
    void RemovePortal(int removeSelectedIndex);

    void InitOneGridClapBoard(int h, int w) { EditCell(h, w).clapBoards = {}; }
    Direction GetClapBoardDirection(int h, int w, Direction side) const;
    // Only this cell gets a record; it names the neighbour that shares the wall.
    void SetClapBoardDirection(int h, int w, Direction side);
    void SetClapBoardDirectionUp(int h, int w) { SetClapBoardDirection(h, w, Direction::Up); }
    void SetClapBoardDirectionDown(int h, int w) { SetClapBoardDirection(h, w, Direction::Down); }
    void SetClapBoardDirectionLeft(int h, int w) { SetClapBoardDirection(h, w, Direction::Left); }
    void SetClapBoardDirectionRight(int h, int w) { SetClapBoardDirection(h, w, Direction::Right); }
    void SetClapBoardDirectionNone(int h, int w, Direction side);

    // Roads, hidden items and wind (EditorFeatures.cpp). The road operations put up with a road that doesn't exist.

    int RoadCount() const { return static_cast<int>(levelData.pages.at(pageIndex).Roads().size()); }
    bool IsValidRoad(int i) const { return i >= 0 && i < RoadCount(); }
    const EliminateRoadData* GetRoad(int i) const;
    void AddRoad();
    bool AddRoadItemAtTail(int i, int h, int w);
    bool RoadExitsItem(int i, int h, int w) const;
    bool IsOnRoad(int h, int w) const;
    int GetTailRaodItemH(int i) const;
    int GetTailRaodItemW(int i) const;
    void RemoveRoadItemAtTail(int i);
    void RemoveRoad(int removeSelectedIndex);

    void AddHideData(int h, int w, std::vector<Kind> generateTypes);

    // A toggle. Wind that is switched on blows against every cell's fall.
    void SetWindExist();
    void SetWindDirection(int h, int w, Direction direction) { EditPage().wind.H0.at(h).W.at(w) = direction; }
    Direction GetWindDirection(int h, int w) const { return levelData.pages.at(pageIndex).wind.H0.at(h).W.at(w); }
    void SetWindTimeInterval(float interval) { EditPage().wind.timeInterval = interval; }

    // Moves, scores, targets, generators, the tutorial and the magic charge (EditorFeatures.cpp)

    // The empty text counts as 1; a missing one, or one that is no whole number, throws.
    void SetCountDown(const std::optional<std::string>& countDownStr);
    void SetScore(int i, const std::optional<std::string>& scoreStr);

    const std::vector<EliminateTargetData>& GetTargets() const { return levelData.targets; }
    int TargetCount() const { return static_cast<int>(levelData.targets.size()); }
    const EliminateTargetData& GetTarget(int i) const { return levelData.targets.at(i); }
    // False when there are three already.
    bool AddTarget();
    void SetTarget(int index, EliminateTargetData targetData);
    void RemoveTarget();
    bool ExitsTarget(Kind kind) const;
    void RefreshGrassTarget();

    static const std::vector<Kind>& CanGenerateTypes() { return canGenerateTypes; }
    int GenerateDataCount() const { return static_cast<int>(levelData.generateDatas.size()); }
    const EliminateGenerateData& GetGenerateData(int i) const { return levelData.generateDatas.at(i); }
    void AddGenerateData(Kind selectedType) { EditLevel().generateDatas.push_back({.destroyType = selectedType}); }
    void SetGenerateData(int i, EliminateGenerateData generateData);
    void RemoveGenerateData(int removeSelectedIndex);

    int TutoralWavesCount() const { return static_cast<int>(levelData.tutoralData.waves.size()); }
    TutoralWave& GetTutoralWave(int i) { return EditLevel().tutoralData.waves.at(i); }
    void AddTutoralWave() { EditLevel().tutoralData.waves.emplace_back(); }
    void RemoveTutoralWave();
    // Both are toggles.
    void AddTutoralWaveInteractGrid(int i, int h, int w);
    void AddTutoralWaveShowGrid(int i, int h, int w);
    void SetTutoralWaveInfoPos(int i, int h, int w);
    void SetTutoralWaveInfoString(int i, std::string info) { GetTutoralWave(i).info = std::move(info); }

    const std::optional<EliminateMagicChargeData>& GetMagicChargeData() const { return levelData.magicChargeData; }
    void SetMagicChargeData(EliminateMagicChargeData data) { EditLevel().magicChargeData = std::move(data); }

private:
    static constexpr int SlotCount = 10;
    static constexpr float DefaultWindSeconds = 10;

    // Which palette entries one place uses; -1 is none.
    struct Indexes {
        std::array<int, 4> spawner{-1, -1, -1, -1};
        std::array<int, 4> exit{-1, -1, -1, -1};
        int portal = -1;
        std::array<int, SlotCount> item{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        // The entry whose train stands here. A loaded train has no item index, so it is found by this.
        int train = -1;
    };

    // Spawners and exits follow one scheme; this says where either is kept.
    template <class Record>
    struct SideKind {
        Palette<Record>& palette;
        EliminateGridData::Sides<Record> EliminateGridData::* records;
        std::array<int, 4> Indexes::* indexes;
    };
    SideKind<EliminateSpawnData> SpawnerSides() { return {spawners, &EliminateGridData::spawners, &Indexes::spawner}; }
    SideKind<EliminateExitData> ExitSides() { return {exits, &EliminateGridData::exits, &Indexes::exit}; }
    template <class Record>
    void PutSide(SideKind<Record> kind, int h, int w, int index);
    template <class Record>
    void ToggleSide(SideKind<Record> kind, int h, int w, int index);
    template <class Record>
    void RemoveSide(SideKind<Record> kind, int index);
    template <class Record>
    void GatherSides(SideKind<Record> kind);

    template <class Record>
    static bool IsLive(const Palette<Record>& palette, int i) {
        return i >= 0 && i < std::ssize(palette) && palette[i]->direction != Direction::None;
    }
    static EliminateItemData EmptyItem() { return {.itemType = Kind::None}; }

    // Every edit goes through one of these, which refuse it outside the editing state.
    EliminateLevelData& EditLevel();
    EliminatePageData& EditPage() { return EditLevel().pages.at(pageIndex); }
    EliminateGridData& EditCell(int h, int w);
    const EliminateGridData& Cell(int h, int w) const;
    int& ItemIndex(int h, int w, Layer layer) { return indexes.at(h).at(w).item.at(Index(layer)); }

    void ResetMatrix(int rows, int columns);
    void InitialEmptyLevelData();
    void ResetWind();
    void InitialSpawners();
    void InitialExits();
    void InitialPortals();
    void InitialNormalItems();
    void InitialItemControllers();
    void RestoreListeners(const EliminateItemData& controller, Layer layer, int entry);

    void AddConnectToNeighbors(int h, int w);
    void RemoveConnectFromNeighbors(int h, int w);

    int FindNormalItemIndex(Kind kind) const;
    int EntryFor(Kind kind);
    int AppendEntry(EliminateItemData record, int count);
    void SetNormalItemInternal(int h, int w, int index, EliminateItemData record);
    void SetNormalItemNone(int h, int w, Layer layer);
    void InitialTrainItem(int index);
    void PutTrain(int h, int w, int index);

    // These take an item apart into its controller, and are only run on a copy of the model.
    std::vector<EliminateItemData> MakeItemControllers();
    EliminateItemData SetOneItemController(const EliminateItemData& block);
    EliminateItemData SetOneLinkerController(const EliminateItemData& linker);
    EliminateItemData WithFourParts(EliminateItemData controller, std::array<Kind, 4> parts) const;
    void MarkTrainPath(const EliminateItemData& train);
    void RequireBlock(const EliminateItemData& item, BlockSize size) const;

    ItemLayers itemLayers;
    std::optional<EliminateLevelCoverData> levelCover;
    int currentSubLevelIndex = 0;
    int pageIndex = -1;
    bool flushed = false;

    Matrix gridsData;
    std::vector<std::vector<Indexes>> indexes;
    Palette<EliminateSpawnData> spawners;
    Palette<EliminateExitData> exits;
    Palette<EliminatePortalData> portals;
    std::vector<EliminateItemData> normalItems;
    std::vector<int> normalItemCounts;
};

} // namespace EliminateModule
