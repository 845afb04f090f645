#pragma once

#include "board/model/level/EliminateLevelData.h"
#include "tools/source/ConfigReader.h"

namespace EliminateModule::LevelConversion {

namespace LevelConvertUtil {

// The numbers of each line that isn't blank. An empty piece ends its line; one that is no number is skipped.
std::vector<std::vector<int>> ParseCommaIntMatrix(const Text& parseString);
// Only tells neighbours apart within one row or one column.
bool IsNeighbor(int h1, int w1, int h2, int w2);
// The first colours, equally likely.
EliminateRandomItemData CreateRandomItemData(int matchTypeCount);

} // namespace LevelConvertUtil

namespace EliminatLevelDataExtension {
// The first page, which is made if need be.
EliminatePageData& GetPageData(EliminateLevelData& levelData);
} // namespace EliminatLevelDataExtension

} // namespace EliminateModule::LevelConversion
