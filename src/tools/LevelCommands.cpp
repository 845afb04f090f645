/*
 * Turns level sources into level files and a table, gathers their analysis reports, or converts a
 * folder of legacy JSON levels. Convert and Report read the item layers once and pass each source
 * through BuildLevel. A source with a fault yields no level; the loop goes on, but the result
 * becomes false.
 */
#include "tools/LevelCommands.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "tools/LevelFile.h"
#include "tools/campaign/LevelBuild.h"
#include "tools/legacy/LegacyLevels.h"

#include <algorithm>

namespace EliminateModule::LevelCommands {

bool Convert(const std::vector<std::string>& sources, const std::string& levelFolder, const std::string& tableFile) {
    const ItemLayers layers = ReadItemLayers();
    std::vector<BuiltLevel> written;
    for (const std::string& source : sources) {
        auto level = BuildLevel(source, layers);
        if (!level)
            continue;
        ReportFaultsOf(source, [&] {
            // Checked before writing, so of two sources for level 12 the first keeps its file and
            // the second is logged as a fault.
            if (std::ranges::count(written, level->number, &BuiltLevel::number) > 0)
                throw engine::Error("another source is level {} too", level->number);
            WriteLevelFile(levelFolder, level->number, level->cover);
            // Comes after the write, so a level whose file could not be written is missing from
            // the count below.
            written.push_back(std::move(*level));
        });
    }
    // One fault among three sources leaves 2 against 3, and the table is then left as it was
    // rather than written with a gap.
    const bool complete = written.size() == sources.size();
    if (complete && !tableFile.empty())
        engine::Files::WriteText(tableFile, LevelTableText(std::move(written)));
    return complete;
}

bool Report(const std::vector<std::string>& sources, std::string& report) {
    const ItemLayers layers = ReadItemLayers();
    bool complete = true;
    for (const std::string& source : sources) {
        const auto level = BuildLevel(source, layers);
        complete = complete && level;
        report += level ? level->report : "";
    }
    return complete;
}

bool FromJson(const std::string& jsonFolder, const std::string& levelFolder) {
    return ReportFaultsOf(jsonFolder, [&] {
        if (LegacyLevels(jsonFolder, levelFolder).ChangeLevelsDataToNewFormat() == 0)
            throw engine::Error("no level was converted");
    });
}

} // namespace EliminateModule::LevelCommands
