/*
 * Turns text drawings into level records, and serves such records in place of level files.
 * DrawLevel first parses the rows into cells and only then links them and gives them spawners,
 * because both steps look at the whole set of cells. The record it returns can be edited through
 * CellData and SpawnerData, and must be complete before it is installed, since installing writes
 * it out as text.
 */
#include "support/board/DrawnLevel.h"

#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateLevelCoverData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <sstream>

namespace EliminateModule::test {

using namespace engine;
using enum EliminateItemType;

namespace {

// Each entry holds the first of a run of six kinds, so the numbering relies on colours 1 to 6
// following one another in the enum.
constexpr std::pair<std::string_view, EliminateItemType> COLOURED[] = {
    {"", Match1}, {"H", Horizon1}, {"V", Vertical1}, {"B", Bomb1}, {"M", Missle1}};

// Compares against WordOf for each kind, so whatever WordOf writes can be drawn again, and the
// enum name works as well: "X" and "Exchange" give the same kind. An unknown word throws instead
// of leaving a gap.
EliminateItemType KindOf(const std::string& word) {
    for (const auto kind : EnumValues<EliminateItemType>())
        if (WordOf(kind) == word || EnumName(kind) == word)
            return kind;
    throw Error("the drawing has an unknown item \"{}\"", word);
}

// A "." gives a cell without items, while "#" never gets here and leaves no cell at all. Items
// keep the order in which they are written.
EliminateGridData DrawCell(const std::string& words, GridPlace place) {
    EliminateGridData cell{.wIndex = place.w, .hIndex = place.h};
    if (words != ".")
        for (const std::string& word : Split(words, '+'))
            cell.items.push_back({.itemType = KindOf(word), .gridH = place.h, .gridW = place.w});
    return cell;
}

// In each direction a cell leads straight on, and to the two cells beside that one.
void Link(EliminateGridData& cell, const std::function<bool(GridPlace)>& exists) {
    for (const auto direction : GRID_DIRECTIONS) {
        const GridPlace ahead = StepOf(direction);
        // Swapping h and w turns the step by a quarter: for a step of (-1, 0) this is (0, -1), so
        // the three candidates are (-1, 0), (-1, -1) and (-1, 1).
        const GridPlace aside{ahead.w, ahead.h};
        int slot = 0;
        for (const GridPlace step : {ahead, ahead + aside, ahead - aside})
            if (const GridPlace next = cell.Place() + step; exists(next)) {
                // The slot moves on only for cells that exist, so the entries are packed from the
                // front. Without a cell straight ahead, a diagonal one takes slot 0.
                cell.nextGridsH[Index(direction)].nexts[slot] = next.h;
                cell.nextGridsW[Index(direction)].nexts[slot++] = next.w;
            }
    }
}

} // namespace

std::string WordOf(EliminateItemType kind) {
    for (const auto& [letter, first] : COLOURED)
        if (IsBetween(kind, first, first + 5))
            return Format("{}{}", letter, kind - first + 1);
    return kind == Exchange ? "X" : kind == Random ? "?" : std::string(EnumName(kind));
}

EliminateLevelData DrawLevel(const Drawing& drawing, const LevelOptions& options) {
    EliminatePageData page{.width = EliminateConst::MAX_GRID_WIDTH, .height = EliminateConst::MAX_GRID_HEIGHT};
    // The number of colours must not exceed the size of MATCH_COLOURS, as it is used as an offset
    // into it.
    page.randomItem.randomTypes.assign(MATCH_COLOURS.begin(), MATCH_COLOURS.begin() + options.colours);
    page.randomItem.randomRates.assign(options.colours, 100);
    for (int h = 0; h < std::ssize(drawing); ++h) {
        // Text runs from the top and h from the bottom: with nine rows, h = 0 reads drawing[8] and
        // h = 8 reads drawing[0].
        std::istringstream row(drawing[drawing.size() - 1 - h]);
        std::string words;
        // The column also advances over "#", which keeps the cells after a hole in their place.
        for (int w = 0; row >> words; ++w)
            if (words != "#")
                page.grids.push_back(DrawCell(words, {h, w}));
    }

    for (EliminateGridData& cell : page.grids) {
        Link(cell,
             [&](GridPlace place) { return std::ranges::count(page.grids, place, &EliminateGridData::Place) > 0; });
        // The top is the highest cell that exists in the column, so one whose upper cell is "#"
        // gets its spawner further down.
        const bool isTop = std::ranges::none_of(page.grids, [&](const EliminateGridData& other) {
            return other.wIndex == cell.wIndex && other.hIndex > cell.hIndex;
        });
        if (options.spawners && isTop)
            *cell.spawners[Index(cell.direction)] = {.direction = cell.direction,
                                                     .itemTypes = page.randomItem.randomTypes,
                                                     .rates = page.randomItem.randomRates,
                                                     .mustExistThresholds = std::vector(options.colours, -1),
                                                     .sameTimeThresholds = std::vector(options.colours, -1),
                                                     .lessThanTargetCounts = std::vector(options.colours, false)};
    }
    return {.pages = {page}, .targets = options.targets, .countDown = options.moves, .scores = {1000, 2000, 3000}};
}

Drawing RandomBoard() {
    return Drawing(EliminateConst::MAX_GRID_HEIGHT, "? ? ? ? ? ? ? ? ?");
}

EliminateGridData& CellData(EliminateLevelData& level, GridPlace place) {
    auto& cells = level.pages.front().grids;
    // For a place without a cell the index equals the size, and at() throws. The reference lasts
    // only as long as the list of cells is not resized.
    return cells.at(std::ranges::find(cells, place, &EliminateGridData::Place) - cells.begin());
}

EliminateSpawnData& SpawnerData(EliminateLevelData& level, GridPlace place) {
    EliminateGridData& cell = CellData(level, place);
    return *cell.spawners[Index(cell.direction)];
}

void InstallCampaign(const EliminateLevelData& level, int lastLevel, const CampaignTable& table) {
    std::string rows;
    for (int number = 1; number <= lastLevel; ++number) {
        // Each number gets the same record; only the table rows differ.
        InstallLevel(number, level);
        rows += engine::Format(R"({}{{"ID": {}, "Type": {:d}, "OneStar": {}, "TwoStars": {}, "ThreeStars": {}}})",
                               number > 1 ? "," : "", number, table.isHard(number), table.oneStar, table.twoStars,
                               table.threeStars);
    }
    engine::Assets::Override("tables/LevelData.json", "[" + rows + "]");
}

void InstallLevel(int number, const EliminateLevelData& level) {
    Assets::Override(Format("{}{}.txt", EliminateConst::LEVEL_PREPATH, number),
                     EliminateLevelCoverData::ToCoverString({.subLevels = {level}}));
}

} // namespace EliminateModule::test
