/*
 * Turns numbered JSON levels into level files, one at a time: a level is loaded, converted in
 * memory and then saved. Levels share just the two folders set at construction, so the outcome of
 * one doesn't bear on the next.
 */
#include "tools/legacy/LegacyLevels.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tools/LevelFile.h"
#include "tools/legacy/LegacyJson.h"

namespace EliminateModule {

using namespace engine;

int LegacyLevels::ChangeLevelsDataToNewFormat() const {
    int written = 0;
    for (int level = 1; level <= LastLevel; ++level) {
        ReportFaultsOf(JsonFile(level), [&] {
            if (const auto cover = LoadLevelData(level)) {
                // Counted after the save, so a level whose save throws isn't in the total.
                SaveLevelData(level, *cover);
                ++written;
            }
        });
    }
    return written;
}

std::optional<EliminateLevelCoverData> LegacyLevels::LoadLevelData(int level) const {
    const std::string text = Files::Exists(JsonFile(level)) ? Files::ReadText(JsonFile(level)) : "";
    // A file of nothing but white space is treated as absent and doesn't reach the JSON parser.
    if (Trim(text).empty())
        return std::nullopt;
    const Document document = Document::Parse(JsonFile(level), text);
    if (document.json["l"].IsNull())
        return std::nullopt;
    return FromLegacyJson<EliminateLevelCoverData>(document.Root());
}

void LegacyLevels::SaveLevelData(int level, const EliminateLevelCoverData& levelCoverData) const {
    WriteLevelFile(levelFolder, level, levelCoverData);
}

std::string LegacyLevels::JsonFile(int level) const {
    return Format("{}/{}.json", jsonFolder, level);
}

} // namespace EliminateModule
