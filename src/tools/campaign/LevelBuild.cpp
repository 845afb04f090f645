/*
 * Builds one level from a source file and an optional JSON file of extras beside it. The converter
 * fills the editor, the extras change the base level, and each variant is then added as a further
 * sub-level. The finished cover is moved out, tested for playability and passed through the checks
 * for writing. Faults are thrown or logged as errors, and BuildLevel turns both into an empty
 * result.
 */
#include "tools/campaign/LevelBuild.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tools/LevelFile.h"
#include "tools/campaign/LevelExtras.h"
#include "tools/convert/LevelConvert.h"

#include <algorithm>
#include <filesystem>

namespace EliminateModule {

using namespace engine;

namespace {

// Takes the last run of digits in the name: "map2_12b" is cut to "map2_12" and gives 12. Without a
// digit, find_last_of returns npos, npos + 1 is 0, and the whole name is erased.
int LevelNumber(const std::filesystem::path& source) {
    constexpr std::string_view Digits = "0123456789";
    std::string name = source.stem();
    name.erase(name.find_last_of(Digits) + 1);
    const auto number = ParseInt(name.substr(name.find_last_not_of(Digits) + 1));
    if (!number || *number < 1)
        throw Error("the file's name must hold the level's number");
    return *number;
}

Document ReadExtras(std::filesystem::path source) {
    const std::string file = source.replace_extension(".json");
    // A missing file reads as an empty object, so a level needs no extras.
    return Document::Parse(file, Files::Exists(file) ? Files::ReadText(file) : "{}");
}

// What the format allows but no player could finish.
void LogIfUnplayable(const EliminateLevelData& level) {
    // Looks at the first page only, and needs the level to have one.
    const auto& cells = level.pages.front().grids;
    // Tells whether a cell has an entry in the given member, spawners or exits, that has a
    // direction and passes the test; entries with direction None don't count.
    const auto anySide = [&](auto sides, auto fits) {
        return std::ranges::any_of(cells, [&](const EliminateGridData& cell) {
            return std::ranges::any_of(cell.*sides, [&](const auto& side) {
                return side->direction != EliminateGridDirection::None && fits(*side);
            });
        });
    };
    if (cells.empty())
        Log::Error("the level has no cell: is its \"map\" missing?");
    else if (!anySide(&EliminateGridData::spawners, [](const auto&) { return true; }))
        Log::Error("no cell has a spawner");
    for (const EliminateTargetData& target : level.targets) {
        const auto takesIt = [&](const EliminateExitData& exit) {
            return std::ranges::count(exit.outTypes, target.targetType) > 0;
        };
        // Of the target kinds, just these two are checked for an exit that takes them.
        if ((target.targetType == EliminateItemType::DoughNut || target.targetType == EliminateItemType::DoughNut1) &&
            !anySide(&EliminateGridData::exits, takesIt))
            Log::Error("no exit takes the target {}", EnumName(target.targetType));
    }
}

// Each variant is the level itself with extras of its own, played on the attempts that it names.
void AddVariant(const Source& source, EliminateLevelEditorLogicer& editor) {
    EliminateLevelCoverData& cover = *editor.LevelCover();
    // The size before the append is the new sub-level's index: 1 for the first variant of a level
    // that has only its base.
    const int slot = static_cast<int>(cover.subLevels.size());
    cover.subLevels.emplace_back();
    // The editor is loaded from the base level first and pointed at the new slot second, so that
    // the flush at the end stores the variant there and not over the base.
    editor.ReloadLevelData(cover.subLevels.front());
    editor.SetCurrentSubLevelIndex(slot);

    Fields variant(source);
    std::vector<int> plays;
    variant.Required("plays", plays);
    cover.times.insert(cover.times.end(), plays.begin(), plays.end());
    // times and index run in parallel, and resize fills just the new places. If both start empty,
    // plays 3 and 5 for slot 1 and then 7 for slot 2 give times 3, 5, 7 and index 1, 1, 2.
    cover.index.resize(cover.times.size(), slot);
    ApplyLevelExtras(variant, editor);
    variant.RejectUnknown();
    editor.FlushCurrentSubLevelData();
}

BuiltLevel Build(const std::string& sourcePath, const ItemLayers& itemLayers) {
    if (!Files::Exists(sourcePath))
        throw Error("there is no such file");
    BuiltLevel level{.number = LevelNumber(sourcePath)};
    const Document document = ReadExtras(sourcePath);
    Fields extras(document.Root());

    LevelConversion::LevelConvert converter(level.number, sourcePath, itemLayers);
    // The converter has to know before it runs that the extras bring targets of their own.
    if (!document.json["targets"].Members().empty())
        converter.ExpectMoreTargets();
    converter.ToEliminateLevelData();
    // Taken before the extras are applied, so the report describes the conversion without them.
    level.report = converter.Analyzer().GetAnalyzedContent();

    EliminateLevelEditorLogicer& editor = converter.LevelLogicer();
    extras("hard", level.hard);
    ApplyLevelExtras(extras, editor);
    // Has to come before the variants, which start from the stored base level and would otherwise
    // miss its extras.
    editor.FlushCurrentSubLevelData();
    if (const auto variants = extras.Take("variants"))
        for (const Source& variant : variants->Items())
            AddVariant(variant, editor);
    // Comes after the last known field is read, so that what remains is a name nobody asked for,
    // such as a misspelt one.
    extras.RejectUnknown();

    // The cover is moved out, so the editor must not be used for this level from here on.
    level.cover = std::move(*editor.LevelCover());
    for (const EliminateLevelData& variant : level.cover.subLevels)
        LogIfUnplayable(variant);
    // Called for its exceptions alone, so a report also fails for a level that could not be
    // written.
    CheckedLevelText(level.cover);
    return level;
}

} // namespace

std::optional<BuiltLevel> BuildLevel(const std::string& sourcePath, const ItemLayers& itemLayers) {
    std::optional<BuiltLevel> level;
    const bool sound = ReportFaultsOf(sourcePath, [&] { level = Build(sourcePath, itemLayers); });
    // Build can return a level and still have logged an error, as LogIfUnplayable does, so a level
    // that exists is not yet proof of success.
    return sound ? level : std::nullopt;
}

std::string LevelTableText(std::vector<BuiltLevel> levels) {
    // Sources may come in whatever order; levels 12 and 3 become rows 3 and 12. The list is taken
    // by value so that it can be sorted here.
    std::ranges::sort(levels, {}, &BuiltLevel::number);
    Json rows = Json::Array();
    for (const BuiltLevel& level : levels) {
        // The stars come from the base level, not from its variants; it needs at least three
        // scores, as the indexes below are not checked.
        const std::vector<int>& scores = level.cover.subLevels.front().scores;
        Json& row = rows.Append({});
        row.Set("ID", level.number);
        row.Set("Type", level.hard ? 1 : 0);
        row.Set("OneStar", scores[0]);
        row.Set("TwoStars", scores[1]);
        row.Set("ThreeStars", scores[2]);
    }
    return rows.Dump(true);
}

} // namespace EliminateModule
