/*
 * Converts a cell, with its spawners, exits, portal and walls, to compact text and back.
 * ToGridString and ToGridData drive the work and hand each nested record to its own pair of
 * functions. Fields carry no names: the order of the Writer calls is the order of the indexes that
 * the Reader uses, so both halves of a pair must change together. `depth` selects the separators,
 * and must be the same for writing and reading a record. Portals and walls have no separators and
 * are read by character position.
 */
#include "board/model/level/EliminateGridData.h"

#include "board/model/level/LetterCode.h"
#include "board/model/level/LevelFormatError.h"
#include "board/model/level/LevelText.h"

namespace EliminateModule {

using namespace LevelText;
using EliminateUtility::WordToNumber;

namespace {

constexpr auto NO_SIDE = EliminateGridDirection::None;

// One character is enough because direction indexes run from 0 to 4: `Left` gives '2'.
char Digit(EliminateGridDirection direction) {
    return static_cast<char>('0' + Index(direction));
}

int SlotOf(EliminateGridDirection side) {
    // `None` has index 4, one past the end of the four-entry side arrays, so it must be stopped
    // before it is used as a slot.
    if (side == NO_SIDE)
        throw LevelFormatError("a spawner, exit or wall stands on no side of its cell");
    return Index(side);
}

template <class Record>
void StoreBySide(std::vector<Record> records, EliminateGridData::Sides<Record>& sides) {
    for (auto& record : records) {
        // The record is moved into the object that the pointer already holds, so the pointer stays
        // non-null and whoever shares the object sees the new content. If two records name the
        // same side, the later one wins.
        auto& side = *sides[SlotOf(record.direction)];
        side = std::move(record);
    }
}

// Turns a record's writer into one for a side slot, which gives no text for an empty side.
template <class Write>
auto SideWriter(Write write) {
    return [write](const auto& side, int depth) {
        return side && side->direction != NO_SIDE ? write(*side, depth) : std::string{};
    };
}

std::string NextLetters(const EliminateGridData& data, int GridPlace::* axis, int depth) {
    // Called once for rows and once for columns. NextPlaces drops a slot that lacks either half,
    // so both texts list the same cells in the same order. Gaps between slots are not kept: rows
    // {-1, 5, -1} with a matching column read back as {5, -1, -1}.
    return Join(GRID_DIRECTIONS, Separator(depth + 1), [&](EliminateGridDirection direction) {
        std::string letters;
        for (const auto place : data.NextPlaces(direction))
            letters += Letter(place.*axis);
        return letters;
    });
}

void ReadNextGrids(std::string_view rowText, std::string_view columnText, int depth, EliminateGridData& data) {
    const auto rows = ReadList(rowText, Separator(depth + 1), ReadLetters);
    const auto columns = ReadList(columnText, Separator(depth + 1), ReadLetters);
    // The row lists decide how much is read, so each needs a column list at the same position.
    // Fewer than four are accepted, and the directions left out keep their -1 entries.
    if (rows.size() > GRID_DIRECTIONS.size() || columns.size() < rows.size())
        throw LevelFormatError("a cell's next rows and columns are not listed by the four directions");
    for (std::size_t direction = 0; direction < rows.size(); ++direction) {
        auto& nextRows = data.nextGridsH[direction].nexts;
        auto& nextColumns = data.nextGridsW[direction].nexts;
        // Checked before copying, since the loop below indexes both the three fixed slots and the
        // column list by the row count.
        if (rows[direction].size() > nextRows.size() || columns[direction].size() < rows[direction].size())
            throw LevelFormatError("a cell has more than three next cells in one direction, or one without a column");
        for (std::size_t slot = 0; slot < rows[direction].size(); ++slot) {
            nextRows[slot] = rows[direction][slot];
            nextColumns[slot] = columns[direction][slot];
        }
    }
}

} // namespace

std::string EliminateSpawnData::ToSpawnString(const EliminateSpawnData& data, int depth) {
    std::string targetLinks;
    // One character per flag with no separator between them, which is why ToSpawnData reads this
    // field character by character.
    for (const bool isLinked : data.lessThanTargetCounts)
        targetLinks += Flag(isLinked);
    return Writer(depth)
        .Ints(data.centernTypes)
        .Int(data.direction)
        .Ints(data.itemTypes)
        .Ints(data.rates)
        .Int(data.breakTripple)
        .Ints(data.mustExistThresholds)
        .Ints(data.sameTimeThresholds)
        .Add(targetLinks)
        .Text();
}

EliminateSpawnData EliminateSpawnData::ToSpawnData(std::string_view text, int depth) {
    const Reader fields(text, depth, "a spawner");
    EliminateSpawnData data{.centernTypes = fields.Kinds(0),
                            .direction = ReadDirection(fields[1]),
                            .itemTypes = fields.Kinds(2),
                            .breakTripple = fields[4] == "1"};
    // The remaining lists hold one entry per item kind, so without kinds they stay empty, whatever
    // the text has in those fields.
    if (data.itemTypes.empty())
        return data;
    data.rates = fields.Ints(3);
    data.mustExistThresholds = fields.Ints(5);
    data.sameTimeThresholds = fields.Ints(6);
    for (const char flag : fields[7])
        data.lessThanTargetCounts.push_back(flag == '1');
    return data;
}

std::string EliminateExitData::ToExitString(const EliminateExitData& data, int depth) {
    // A missing exit becomes empty text, and ToExitData turns empty text back into a record with
    // direction `None`.
    return data.direction == NO_SIDE ? "" : Writer(depth).Int(data.direction).Ints(data.outTypes).Text();
}

EliminateExitData EliminateExitData::ToExitData(std::string_view text, int depth) {
    if (text.empty())
        return {};
    const Reader fields(text, depth, "an exit");
    EliminateExitData data{.direction = ReadDirection(fields[0])};
    // A list of one kind reads back as written, even a kind of one digit; a lone 0 names no kind.
    if (fields[1] != "0")
        data.outTypes = fields.Kinds(1);
    return data;
}

std::string EliminatePortalData::ToPortalString(const EliminatePortalData& data) {
    // Five characters in fixed order: side, outgoing side, row, column, visibility. ToPortalData
    // picks them out by the same positions.
    return {Digit(data.direction), Digit(data.outDirection), Letter(data.outterGridH), Letter(data.outterGridW),
            Flag(data.visible)};
}

EliminatePortalData EliminatePortalData::ToPortalData(std::string_view text) {
    FixedWidth(text, 5, "a portal");
    return {ReadDirection(text.substr(0, 1)), ReadDirection(text.substr(1, 1)), WordToNumber(text[2]),
            WordToNumber(text[3]), text[4] == '1'};
}

std::string EliminateClapBoardData::ToClapboardString(const EliminateClapBoardData& data) {
    // A wall on the board's lower or left edge has its neighbour at -1. Any place off the board says the same.
    const auto neighbour = [](int index) { return index < 0 ? 'z' : Letter(index); };
    return {Digit(data.direction), Letter(data.gridH), Letter(data.gridW), neighbour(data.nextGridH),
            neighbour(data.nextGridW)};
}

EliminateClapBoardData EliminateClapBoardData::ToClapboardData(std::string_view text) {
    FixedWidth(text, 5, "a wall");
    return {ReadDirection(text.substr(0, 1)), WordToNumber(text[1]), WordToNumber(text[2]), WordToNumber(text[3]),
            WordToNumber(text[4])};
}

std::vector<GridPlace> EliminateGridData::NextPlaces(EliminateGridDirection towards) const {
    const auto& rows = nextGridsH.at(Index(towards)).nexts;
    const auto& columns = nextGridsW.at(Index(towards)).nexts;
    std::vector<GridPlace> places;
    // Rows and columns are parallel arrays, so a slot counts only when both halves are set. The
    // result has between zero and three places.
    for (std::size_t slot = 0; slot < rows.size(); ++slot)
        if (rows[slot] != -1 && columns[slot] != -1)
            places.push_back({rows[slot], columns[slot]});
    return places;
}

std::string EliminateGridData::ToGridString(const EliminateGridData& data, int depth) {
    const bool hasPortal = data.portal && data.portal->direction != NO_SIDE;
    const auto writeWall = [](const EliminateClapBoardData& wall, int) {
        return wall.direction == NO_SIDE ? "" : EliminateClapBoardData::ToClapboardString(wall);
    };
    // These calls fill fields 0 to 9 as ToGridData numbers them. The position is written column
    // first, unlike portals and walls, which put the row first.
    return Writer(depth)
        .Add(Letters({data.wIndex, data.hIndex}))
        .Add(NextLetters(data, &GridPlace::h, depth))
        .Add(NextLetters(data, &GridPlace::w, depth))
        .Int(data.direction)
        .Records(data.items, EliminateItemData::ToItemString)
        .Records(data.spawners, SideWriter(EliminateSpawnData::ToSpawnString))
        .Records(data.exits, SideWriter(EliminateExitData::ToExitString))
        .Add(hasPortal ? EliminatePortalData::ToPortalString(*data.portal) : "")
        .Records(data.clapBoards, writeWall)
        .Int(data.varyType)
        .Text();
}

EliminateGridData EliminateGridData::ToGridData(std::string_view text, int depth) {
    const Reader fields(text, depth, "a cell");
    const auto position = FixedWidth(fields[0], 2, "a cell's position");
    EliminateGridData data{.wIndex = WordToNumber(position[0]), .hIndex = WordToNumber(position[1])};
    ReadNextGrids(fields.Substantial(1), fields[2], depth, data);
    data.direction = ReadDirection(fields[3]);
    data.items = fields.Records(fields.Substantial(4), EliminateItemData::ToItemData);
    // The new record has just made its own side objects, so filling them through their pointers
    // changes no other cell.
    StoreBySide(fields.Records(fields.Substantial(5), EliminateSpawnData::ToSpawnData), data.spawners);
    StoreBySide(fields.Records(fields.Substantial(6), EliminateExitData::ToExitData), data.exits);
    if (const auto portal = fields.Substantial(7); !portal.empty())
        *data.portal = EliminatePortalData::ToPortalData(portal);
    // Walls are held by value, so each is simply copied to the slot of its own direction. Sides
    // that the text does not list keep direction `None`.
    for (const auto& wall :
         ReadList(fields.Substantial(8), Separator(depth + 1), EliminateClapBoardData::ToClapboardData))
        data.clapBoards[SlotOf(wall.direction)] = wall;
    data.varyType = ReadKind(fields[9]);
    return data;
}

} // namespace EliminateModule
