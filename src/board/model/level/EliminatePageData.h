#pragma once

#include "board/model/level/EliminateGridData.h"
#include "board/model/level/EliminateRandomItemData.h"

#include <optional>

// The record of one board, with the features that span several cells.
namespace EliminateModule {

// One row of the wind: a direction for each column.
struct EliminateWaveWidth {
    std::vector<EliminateGridDirection> W{};

    static std::string ToWaveWidthString(const EliminateWaveWidth& data);
    static EliminateWaveWidth ToWaveWidthData(std::string_view text);
};

struct EliminateWindData {
    bool existWind = false;
    bool isJustShow = false;
    float timeInterval = 0;
    std::vector<EliminateWaveWidth> H0{};

    static std::string ToWindString(const EliminateWindData& data, int depth);
    static EliminateWindData ToWindData(std::string_view text, int depth);
};

// A conveyor road. Its contents travel towards the start of the path.
struct EliminateRoadData {
    std::vector<int> pathH{};
    std::vector<int> pathW{};

    static std::string ToRoadString(const EliminateRoadData& data, int depth);
    static EliminateRoadData ToRoadData(std::string_view text, int depth);
    static std::vector<int> ParseIntArray(std::string_view text, char separator);
};

// An item that appears when the piece of its cell is first destroyed.
struct EliminateHideData {
    int gridH = 0;
    int gridW = 0;
    std::vector<EliminateItemType> generateTypes{};

    static std::string ToHideString(const EliminateHideData& data, int depth);
    static EliminateHideData ToHideData(std::string_view text, int depth);
};

struct EliminatePageData {
    int width = 0;
    int height = 0;
    std::vector<EliminateGridData> grids{};
    std::vector<EliminateItemData> itemControllers{};
    EliminateWindData wind{};
    // Roads and hidden items are absent in texts written before they existed; absent means the same as empty.
    std::optional<std::vector<EliminateRoadData>> roads{};
    EliminateRandomItemData randomItem{};
    std::optional<std::vector<EliminateHideData>> hideDatas{};

    std::span<const EliminateRoadData> Roads() const;
    std::span<const EliminateHideData> HideDatas() const;

    static std::string ToPageString(const EliminatePageData& data, int depth);
    static EliminatePageData ToPageData(std::string_view text, int depth);
};

} // namespace EliminateModule
