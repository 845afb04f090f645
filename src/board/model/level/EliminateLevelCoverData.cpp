/*
 * Picks the sub-level for a play count and turns the whole level to text and back. Depth 0 parts
 * the three fields and depth 1 the sub-levels, so a sub-level must keep to deeper separators;
 * `times` and `index` are written as letters.
 */
#include "board/model/level/EliminateLevelCoverData.h"

#include "board/model/level/LevelFormatError.h"
#include "board/model/level/LevelText.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace EliminateModule {

using namespace LevelText;

const EliminateLevelData& EliminateLevelCoverData::SubLevelFor(int playCount) const {
    int chosen = 0;
    // The first match wins if a count is listed twice. With times {3, 5} and index {1}, count 3
    // picks sub-level 1, count 4 keeps 0, and count 5 has no index entry, becomes -1 and throws
    // below.
    if (const auto entry = std::ranges::find(times, playCount); entry != times.end()) {
        const auto position = entry - times.begin();
        chosen = position < std::ssize(index) ? index[position] : -1;
    }
    // Also catches the default 0 when there are no sub-levels at all.
    if (chosen < 0 || chosen >= std::ssize(subLevels))
        throw LevelFormatError("play count " + std::to_string(playCount) + " selects no sub-level");
    return subLevels[chosen];
}

std::string EliminateLevelCoverData::ToCoverString(const EliminateLevelCoverData& data) {
    if (data.subLevels.size() > MAX_SUB_LEVELS) {
        engine::Log::Warning("<color=red>副关卡数量太多了，超过20个，不予保存！</color>");
        return {};
    }
    return Writer(0)
        .Add(Join(data.subLevels, Separator(1), EliminateLevelData::ToLevelString))
        .Add(Letters(data.times))
        .Add(Letters(data.index))
        .Text();
}

std::optional<EliminateLevelCoverData> EliminateLevelCoverData::ToCoverData(std::string_view text) {
    constexpr std::size_t shortestLevel = 10;
    if (text.size() < shortestLevel)
        return std::nullopt;
    const Reader fields(text, 0, "a level");
    return EliminateLevelCoverData{.subLevels = ReadList(fields[0], Separator(1), EliminateLevelData::ToLevelData),
                                   .times = ReadLetters(fields[1]),
                                   .index = ReadLetters(fields[2])};
}

} // namespace EliminateModule
