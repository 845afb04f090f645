/*
 * Checks and writes level files, and gathers the faults of one input. A cover is turned into text,
 * read back and validated before the text is handed on. ReportFaultsOf captures what the work logs
 * or throws and logs it again with the file's name.
 */
#include "tools/LevelFile.h"

#include "board/model/level/LevelValidation.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/editor/ItemLayers.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

std::string CheckedLevelText(const EliminateLevelCoverData& cover) {
    if (cover.subLevels.size() > EliminateLevelCoverData::MAX_SUB_LEVELS)
        throw Error("a level has at most {} variants", EliminateLevelCoverData::MAX_SUB_LEVELS);
    std::string text = EliminateLevelCoverData::ToCoverString(cover);
    // The checks below use the reread level, not the cover passed in, so they also catch what is
    // lost on the way through the text.
    const auto reread = EliminateLevelCoverData::ToCoverData(text);
    if (!reread)
        throw Error("there is no level in it");
    for (const int playCount : reread->times)
        reread->SubLevelFor(playCount);
    for (const EliminateLevelData& level : reread->subLevels)
        ValidateLevel(level, [](EliminateItemType kind) {
            return HasItemTemplate(kind) ? std::optional(ItemTemplateFacts{}) : std::nullopt;
        });
    return text;
}

void WriteLevelFile(const std::string& folder, int level, const EliminateLevelCoverData& cover) {
    // The text is built before WriteText is called, so a throw from the checks leaves an existing
    // file untouched.
    Files::WriteText(Format("{}/{}.txt", folder, level), CheckedLevelText(cover));
}

bool ReportFaultsOf(const std::string& file, const std::function<void()>& work) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        // The capture ends with this block, before the lines are logged again; otherwise they
        // would be captured once more while the loop walks the list.
        const LogCapture capture([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
        LogExceptions(work);
    }
    for (const auto& [level, line] : lines)
        Log::Write(level, line.starts_with(file) ? line : Format("{}: {}", file, line));
    // Only lines at the Error level count as failure; a warning is passed on and the result stays
    // true.
    return std::ranges::none_of(lines, [](const auto& line) { return line.first == LogLevel::Error; });
}

} // namespace EliminateModule
