/*
 * Collects facts while a level is converted and turns some of them into report lines. The Handle
 * methods only add: a flag once set stays set and a listed kind stays listed, so repeated calls do
 * no harm.
 */
#include "tools/convert/LevelAnalyzer.h"

#include "engine/core/Format.h"
#include "tools/source/Key.h"

#include <algorithm>

namespace EliminateModule::LevelConversion {

void LevelAnalyzer::HandleRadio(const Text& radioString, std::string_view radioKey) {
    // An absent key and an empty value count alike as unused, so neither sets a flag.
    if (ConfigReader::ReadKey(radioString, radioKey).value_or("").empty())
        return;
    HasRandomEgg |= radioKey == Key::radio_tool_11;
    HasLuckyBox |= radioKey == Key::radio_tool_12;
}

void LevelAnalyzer::HandleTool(std::string_view symbol) {
    HasRandomEgg |= symbol == "11";
    HasLuckyBox |= symbol == "12";
}

void LevelAnalyzer::HandleProblemType(EliminateItemType itemType) {
    // The search keeps each kind once, in the order first met, which is also the order of the
    // report.
    if (std::ranges::find(problemItemTypes, itemType) == problemItemTypes.end())
        problemItemTypes.push_back(itemType);
}

std::string LevelAnalyzer::GetAnalyzedContent() const {
    std::string content = HasTutoral ? engine::Format("level:{0}, 有引导\n", level) : "";
    for (const EliminateItemType kind : problemItemTypes)
        content += engine::Format("level:{0}, 存在有问题元素{1}\n", level, engine::EnumName(kind));
    return content;
}

} // namespace EliminateModule::LevelConversion
