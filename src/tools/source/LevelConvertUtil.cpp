/*
 * Small helpers for converting a source: reading lists of numbers, comparing cells, and filling in
 * default level data.
 */
#include "tools/source/LevelConvertUtil.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cstdlib>

namespace EliminateModule::LevelConversion {

using namespace engine;

std::vector<std::vector<int>> LevelConvertUtil::ParseCommaIntMatrix(const Text& parseString) {
    std::vector<std::vector<int>> lists;
    for (const std::string& line : Split(parseString.value_or(""), '\n')) {
        if (Trim(line).empty())
            continue;
        std::vector<int>& numbers = lists.emplace_back();
        for (const std::string& piece : Split(line, ',')) {
            // "3,x,5,,7" gives 3 and 5: the x is passed over, and the empty piece ends the line
            // before the 7.
            if (Trim(piece).empty())
                break;
            if (const auto number = ParseInt(piece))
                numbers.push_back(*number);
        }
    }
    return lists;
}

bool LevelConvertUtil::IsNeighbor(int h1, int w1, int h2, int w2) {
    // (2,3) and (2,4) give |5 - 6| = 1. So do (0,5) and (3,3), hence the need for a shared row or
    // column.
    return std::abs(h1 + w1 - h2 - w2) == 1;
}

EliminateRandomItemData LevelConvertUtil::CreateRandomItemData(int matchTypeCount) {
    // Keeps the end iterator within the colours; zero or less gives two empty lists.
    const int count = std::clamp(matchTypeCount, 0, static_cast<int>(MATCH_COLOURS.size()));
    return {{MATCH_COLOURS.begin(), MATCH_COLOURS.begin() + count}, std::vector(count, 1)};
}

EliminatePageData& EliminatLevelDataExtension::GetPageData(EliminateLevelData& levelData) {
    return levelData.pages.empty() ? levelData.pages.emplace_back() : levelData.pages.front();
}

} // namespace EliminateModule::LevelConversion
