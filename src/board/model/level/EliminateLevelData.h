#pragma once

#include "board/model/level/EliminatePageData.h"
#include "board/model/level/EliminateTutoralData.h"

#include <optional>

// One playable variant of a level, and the level-wide records in it. Readers and writers raise `LevelFormatError`.
namespace EliminateModule {

struct EliminateTargetData {
    EliminateItemType targetType = EliminateItemType::None;
    int Count = 0;

    static std::string ToTargetString(const EliminateTargetData& data, int depth);
    static EliminateTargetData ToTargetData(std::string_view text, int depth);
};

struct EliminateMagicChargeData {
    int magicChargeNeed = 0;
    std::vector<EliminateItemType> magicChargeTools{};
    int magicChargePrice = 0;

    static std::string ToChargeString(const EliminateMagicChargeData& data, int depth);
    static EliminateMagicChargeData ToChargeData(std::string_view text, int depth);
};

// What appears when an item of `destroyType` is destroyed: one item in its place, then those that must and those
// that may fly out to other cells.
struct EliminateGenerateData {
    EliminateItemType destroyType = EliminateItemType::None;
    std::vector<EliminateItemType> samePlaceTypes{};
    std::vector<int> samePlaceRates{};
    std::vector<EliminateItemType> mustTypes{};
    int mayCount = 0;
    std::vector<EliminateItemType> mayTypes{};
    std::vector<int> mayRates{};

    static std::string ToGenerateString(const EliminateGenerateData& data, int depth);
    static EliminateGenerateData ToGenerateData(std::string_view text, int depth);
};

struct EliminateLevelData {
    // Only the first page is played.
    std::vector<EliminatePageData> pages{};
    std::vector<EliminateTargetData> targets{};
    // The moves that the level gives.
    int countDown = 0;
    std::vector<int> scores{};
    std::vector<EliminateGenerateData> generateDatas{};
    EliminateTutoralData tutoralData{};
    // Absent in a level that has no meter; the board plays it as a need of 0.
    std::optional<EliminateMagicChargeData> magicChargeData{};

    static std::string ToLevelString(const EliminateLevelData& data);
    static EliminateLevelData ToLevelData(std::string_view text);
};

} // namespace EliminateModule
