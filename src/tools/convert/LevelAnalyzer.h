/*
 * Keeps the findings about one level: public flags, the generate data found so far, and the kinds
 * to be reported by GetAnalyzedContent.
 */
#pragma once

#include "board/model/level/EliminateLevelData.h"
#include "tools/source/ConfigReader.h"

#include <map>

namespace EliminateModule::LevelConversion {

// Notes facts about a level while it is converted, and reports those that want a designer's eye.
class LevelAnalyzer {
public:
    explicit LevelAnalyzer(int level) : level(level) {}

    void HandleRadio(const Text& radioString, std::string_view radioKey);
    void HandleTool(std::string_view symbol);
    void HandleProblemType(EliminateItemType itemType);
    // Data added later for the same destroyType replaces the earlier entry.
    void AddGenerateData(const EliminateGenerateData& data) { generateDataMap[data.destroyType] = data; }
    bool HasGenerateData(EliminateItemType itemType) const { return generateDataMap.contains(itemType); }

    std::string GetAnalyzedContent() const;

    // Either a radio key or a tool symbol can set this flag and the next; LevelConvert later hands
    // both to ConvertEggs.
    bool HasRandomEgg = false;
    bool HasLuckyBox = false;
    bool HasLocker = false;
    bool HasTutoral = false;

private:
    int level;
    std::map<EliminateItemType, EliminateGenerateData> generateDataMap;
    std::vector<EliminateItemType> problemItemTypes;
};

} // namespace EliminateModule::LevelConversion
