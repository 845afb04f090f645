/*
 * Builds level sources as text, runs them through BuildLevel and reads the result back in forms a
 * test can compare. SourceText composes the source, the fixture writes it with its JSON extras to
 * a temporary folder, and the free functions query the built level.
 */
#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"
#include "tools/campaign/LevelBuild.h"

#include <gmock/gmock.h>

namespace EliminateModule::test {

// A source with the given sections, on a full board with 20 moves unless they say otherwise: the first copy of a key
// is the one that is read.
struct SourceText {
    std::string screen, target = "[target_s0]10[target_s0]", config, rest;

    std::string Text() const {
        std::string map;
        // Nine rows of nine cells, matching the row_count and column_count written below.
        for (int row = 0; row < 9; ++row)
            map += "111111111\r\n";
        // Overrides precede the defaults: a config of "[moves_total]5[moves_total]" is met before
        // the 20, so 5 is read.
        return "[config]" + config +
               "[row_count]9[row_count][column_count]9[column_count][moves_total]20[moves_total]" + "[config][target]" +
               target + "[target][screen]" + screen + "[map]" + map + "[map][screen]" + rest;
    }
};

// Searches the first page only. The reference points into level, which must outlive it.
inline const EliminateGridData& CellAt(const EliminateLevelData& level, int h, int w) {
    for (const EliminateGridData& cell : level.pages.at(0).grids)
        if (cell.Place() == GridPlace{h, w})
            return cell;
    throw std::out_of_range("no such cell");
}

inline std::vector<EliminateItemType> KindsAt(const EliminateLevelData& level, int h, int w) {
    std::vector<EliminateItemType> kinds;
    for (const EliminateItemData& item : CellAt(level, h, w).items)
        kinds.push_back(item.itemType);
    return kinds;
}

inline std::string TargetsOf(const EliminateLevelData& level) {
    std::string text;
    for (const auto& [kind, count] : level.targets)
        text += engine::Format("{} {};", engine::EnumName(kind), count);
    return text;
}

// Uses the shipped item templates.
class ToolsTest : public engine::test::EngineTest {
protected:
    std::optional<BuiltLevel> TryBuild(const std::string& source, const std::string& extras = "{}") {
        engine::Files::WriteText(sourcePath, source);
        // BuildLevel is not passed this path; the extras share the source's folder and stem.
        engine::Files::WriteText(folder / "level-003.json", extras);
        return BuildLevel(sourcePath, layers);
    }
    EliminateLevelData Build(const SourceText& source, const std::string& extras = "{}") {
        // An empty result throws here, so tests of a failed build use TryBuild.
        return TryBuild(source.Text(), extras).value().cover.subLevels.front();
    }

    // Must stay declared before sourcePath, whose initializer uses it.
    engine::test::TempFolder folder;
    std::string sourcePath = folder / "level-003.txt";
    ItemLayers layers = ReadItemLayers();
};

} // namespace EliminateModule::test
