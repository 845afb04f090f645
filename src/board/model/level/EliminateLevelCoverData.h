#pragma once

#include "board/model/level/EliminateLevelData.h"

namespace EliminateModule {

// The root of a level file: the variants of the level, and which of them is played on which attempt.
struct EliminateLevelCoverData {
    static constexpr std::size_t MAX_SUB_LEVELS = 20;

    std::vector<EliminateLevelData> subLevels{};
    // On play count `times[i]` the sub-level `index[i]` is played; on any other count the first.
    std::vector<int> times{};
    std::vector<int> index{};

    // Raises `LevelFormatError` when the entry for this count names no sub-level.
    const EliminateLevelData& SubLevelFor(int playCount) const;

    // Logs and gives the empty text when there are too many sub-levels.
    static std::string ToCoverString(const EliminateLevelCoverData& data);
    // Nothing for a text too short to be a level; `LevelFormatError` for a malformed one.
    static std::optional<EliminateLevelCoverData> ToCoverData(std::string_view text);
};

} // namespace EliminateModule
