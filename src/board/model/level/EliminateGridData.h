#pragma once

#include "board/model/level/EliminateEnums.h"
#include "board/model/level/EliminateItemData.h"

#include <memory>

// The record of one cell, and of what stands on its sides. A side record of direction `None` means "nothing here".
namespace EliminateModule {

// A spawner. Each per-kind list has one entry for each of `itemTypes`; the last three may also be empty.
struct EliminateSpawnData {
    std::vector<EliminateItemType> centernTypes{};
    EliminateGridDirection direction = EliminateGridDirection::None;
    std::vector<EliminateItemType> itemTypes{};
    std::vector<int> rates{};
    bool breakTripple = true;
    std::vector<int> mustExistThresholds{};
    std::vector<int> sameTimeThresholds{};
    std::vector<bool> lessThanTargetCounts{};

    bool operator==(const EliminateSpawnData&) const = default;

    static std::string ToSpawnString(const EliminateSpawnData& data, int depth);
    static EliminateSpawnData ToSpawnData(std::string_view text, int depth);
};

struct EliminateExitData {
    EliminateGridDirection direction = EliminateGridDirection::None;
    std::vector<EliminateItemType> outTypes{};

    bool operator==(const EliminateExitData&) const = default;

    static std::string ToExitString(const EliminateExitData& data, int depth);
    static EliminateExitData ToExitData(std::string_view text, int depth);
};

struct EliminatePortalData {
    EliminateGridDirection direction = EliminateGridDirection::None;
    EliminateGridDirection outDirection = EliminateGridDirection::None;
    int outterGridH = 0;
    int outterGridW = 0;
    bool visible = false;

    static std::string ToPortalString(const EliminatePortalData& data);
    static EliminatePortalData ToPortalData(std::string_view text);
};

// A wall between the cell (`gridH`, `gridW`) and its neighbour.
struct EliminateClapBoardData {
    EliminateGridDirection direction = EliminateGridDirection::None;
    int gridH = 0;
    int gridW = 0;
    int nextGridH = 0;
    int nextGridW = 0;

    static std::string ToClapboardString(const EliminateClapBoardData& data);
    static EliminateClapBoardData ToClapboardData(std::string_view text);
};

// The rows, or the columns, of up to three cells that a cell leads to in one direction; -1 is none.
struct DirectionNextGrids {
    std::array<int, 3> nexts{-1, -1, -1};
};

// One existing cell. Spawners, exits and the portal are held by shared pointer, never null, because the level editor
// lets many cells use one entry of its palettes; copying a cell record shares them too.
struct EliminateGridData {
    template <class Record>
    using Sides = std::array<std::shared_ptr<Record>, 4>;
    template <class Record>
    static Sides<Record> EmptySides() {
        Sides<Record> sides;
        for (auto& side : sides)
            side = std::make_shared<Record>();
        return sides;
    }

    int wIndex = 0;
    int hIndex = 0;
    std::array<DirectionNextGrids, 4> nextGridsW{};
    std::array<DirectionNextGrids, 4> nextGridsH{};
    EliminateGridDirection direction = EliminateGridDirection::Down;
    std::vector<EliminateItemData> items{};
    Sides<EliminateSpawnData> spawners = EmptySides<EliminateSpawnData>();
    Sides<EliminateExitData> exits = EmptySides<EliminateExitData>();
    std::shared_ptr<EliminatePortalData> portal = std::make_shared<EliminatePortalData>();
    std::array<EliminateClapBoardData, 4> clapBoards{};
    // The kind that a piece takes on while it rests in this cell.
    EliminateItemType varyType = EliminateItemType::None;

    GridPlace Place() const { return {hIndex, wIndex}; }
    // The listed next cells of one direction, in order.
    std::vector<GridPlace> NextPlaces(EliminateGridDirection towards) const;

    static std::string ToGridString(const EliminateGridData& data, int depth);
    static EliminateGridData ToGridData(std::string_view text, int depth);
};

} // namespace EliminateModule
