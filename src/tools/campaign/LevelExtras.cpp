/*
 * Turns the JSON object of extras into calls on the level editor. ApplyLevelExtras takes the keys
 * in a fixed order: single values, fall, wind and targets first, then the clearing of lists that
 * are to be replaced, then the lists themselves. ApplyRecord hands each list entry to its own
 * Apply function, which reads it through Get and Need, often as Cells or Amounts. Spawners, exits,
 * generators and lessons are first added empty and then filled by the index of the newest one, so
 * nothing may be added between those two calls.
 */
#include "tools/campaign/LevelExtras.h"

#include "engine/core/Format.h"
#include "tools/convert/LevelConvert.h"

#include <algorithm>

namespace EliminateModule {

using engine::Fields;
using engine::Source;

namespace {

using Editor = EliminateLevelEditorLogicer;
using Kind = EliminateItemType;
using Direction = EliminateGridDirection;

// A list of [row, column], or of blocks [row, column, row, column] walked from the first corner to the second.
struct Cells {
    // Keeps the order of writing and any duplicates, which matters to callers such as an item's
    // path. The block [2, 5, 0, 5] gives rows 2, 1 and 0 of column 5, in that order.
    static Cells FromJson(const Source& source) {
        Cells cells;
        for (const Source& entry : source.Items()) {
            const auto n = entry.As<std::vector<int>>();
            // The indexing below counts on exactly two or four numbers, so it relies on Fail not
            // returning.
            if ((n.size() != 2 && n.size() != 4) || std::ranges::any_of(n, [](int i) { return i < 0 || i > 8; }))
                entry.Fail("expected [row, column] or [row, column, row, column], from 0 to 8");
            // With two numbers both corners are the same pair, so the span is zero and the loops
            // add a single cell.
            const GridPlace from{n[0], n[1]}, span = GridPlace{n[n.size() - 2], n.back()} - from;
            // Both corners belong to the block, hence <=. The size of the span sets the number of
            // steps and its sign their direction; columns run fastest.
            for (int h = 0; h <= std::abs(span.h); ++h)
                for (int w = 0; w <= std::abs(span.w); ++w)
                    cells.places.push_back(from + GridPlace{span.h < 0 ? -h : h, span.w < 0 ? -w : w});
        }
        return cells;
    }

    auto begin() const { return places.begin(); }
    auto end() const { return places.end(); }

    std::vector<GridPlace> places;
};

// An object from kinds to numbers, in the order in which it is written.
struct Amounts {
    static Amounts FromJson(const Source& source) {
        Amounts amounts;
        for (const auto& [name, number] : source.Members()) {
            const auto kind = engine::ParseEnum<Kind>(name);
            if (!kind)
                number.Fail("unknown kind");
            amounts.kinds.push_back(*kind);
            amounts.numbers.push_back(number.As<int>());
        }
        return amounts;
    }

    // Gives the first match if a kind is written twice, and nothing for a kind that isn't listed,
    // so the caller chooses the default.
    std::optional<int> Of(Kind kind) const {
        const auto found = std::ranges::find(kinds, kind);
        return found == kinds.end() ? std::nullopt : std::optional(numbers[found - kinds.begin()]);
    }

    // Parallel lists: numbers[i] belongs to kinds[i], so both must grow together.
    std::vector<Kind> kinds;
    std::vector<int> numbers;
};

// The value of an optional key.
template <class T>
T Get(Fields& fields, std::string_view name, T otherwise = {}) {
    // `otherwise` is both default and output: it is overwritten when the key is there and returned
    // untouched when it isn't.
    fields(name, otherwise);
    return otherwise;
}

// For keys that an entry can't do without. T must have a default value, which the read then
// replaces.
template <class T>
T Need(Fields& fields, std::string_view name) {
    T value{};
    fields.Required(name, value);
    return value;
}

// One direction for the whole board, or a drawing of arrows with the top row first.
Direction DirectionAt(const Source& source, GridPlace place) {
    // A single name serves every cell, so the place is ignored.
    if (source.Value().IsString())
        return source.As<Direction>();
    const auto rows = source.As<std::array<std::string, 9>>();
    // Row 0 is the bottom of the board, while the drawing starts at the top: row 8 reads rows[0]
    // and row 0 reads rows[8].
    const std::string& row = rows[rows.size() - 1 - place.h];
    // The width is checked first, so a drawn row that is too short counts as a missing arrow and
    // fails below, just like an unknown character.
    const auto arrow = place.w < std::ssize(row) ? std::string_view("^v<>").find(row[place.w]) : row.npos;
    if (arrow == row.npos)
        source.Fail(engine::Format("row {}, column {} needs one of ^ v < >", place.h, place.w));
    // The position of the arrow in "^v<>" is used as an index, so GRID_DIRECTIONS must keep the
    // same order: up, down, left, right.
    return GRID_DIRECTIONS[arrow];
}

// An item slides diagonally only into a cell that falls its own way, so that it can't circle at a bend.
void LinkFalls(Editor& editor, const Source& directions) {
    for (const GridPlace place : editor.Places()) {
        const Direction direction = DirectionAt(directions, place);
        // Sets up the cell's links for this direction; the loop below then removes some of them,
        // so the order can't be swapped.
        editor.SetOneGridOneDirectionNextGrids(place.h, place.w, direction);
        EliminateGridData& cell = *editor.GetGridData(place.h, place.w);
        // The links are kept per direction as two parallel lists, the rows and the columns of the
        // cells that an item may move to.
        auto& rows = cell.nextGridsH[Index(direction)].nexts;
        auto& columns = cell.nextGridsW[Index(direction)].nexts;
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            const GridPlace next{rows[slot], columns[slot]};
            // A slot of -1 is empty and must be skipped before DirectionAt, which would index the
            // drawing with it. The cell straight ahead is kept whatever its own direction; the
            // others stay only if they fall the same way.
            if (next.h >= 0 && next != place + StepOf(direction) && DirectionAt(directions, next) != direction)
                rows[slot] = columns[slot] = -1;
        }
    }
}

void ApplyFall(const Source& source, Editor& editor) {
    for (const auto [h, w] : editor.Places()) {
        // Switches off the direction that the cell has now, so it must run before SetGridDirection
        // replaces that value.
        editor.SetGridFallNoDirection(h, w, editor.GetGridData(h, w)->direction);
        editor.SetGridDirection(h, w, DirectionAt(source, {h, w}));
    }
    LinkFalls(editor, source);
    // A portal takes the direction of its entrance cell, so this has to wait until the cells have
    // their new directions. The exit is then set again with the changed data.
    for (int i = 0; i < editor.PortalCount(); ++i) {
        const auto portal = editor.GetPortalDataAndCoord(i);
        portal.data->direction = editor.GetGridData(portal.inh, portal.inw)->direction;
        editor.SetOutPortal(portal.data->outterGridH, portal.data->outterGridW, *portal.data);
    }
}

void ApplyWind(Fields& wind, Editor& editor) {
    if (!editor.GetCurrentPageData().wind.existWind)
        editor.SetWindExist();
    // Without "seconds" the interval that the page already has is kept.
    editor.SetWindTimeInterval(Get(wind, "seconds", editor.GetCurrentPageData().wind.timeInterval));
    editor.GetCurrentPageData().wind.isJustShow = Get<bool>(wind, "justShow");
    // A wind that is just for show needs no directions, so "fall" is required only beyond this
    // point.
    if (editor.GetCurrentPageData().wind.isJustShow)
        return;
    const Source directions = wind.Take("fall").value_or(wind.Whole()["fall"]);
    for (const auto [h, w] : editor.Places())
        editor.SetWindDirection(h, w, DirectionAt(directions, {h, w}));
    // Here the links are pruned by the wind's own directions, not by those in which the cells
    // fall.
    LinkFalls(editor, directions);
}

// Adds a palette entry for the kind and returns its index, for placing items that belong to that
// entry.
int NewEntry(Editor& editor, Kind kind) {
    const int entry = editor.AddNewNormalItems();
    editor.SetNormalItemType(kind, entry);
    return entry;
}

// Builds one record from the entry and places it on each cell of "at". Only the row and column
// change from cell to cell.
void ApplyItem(Fields& item, Editor& editor) {
    const auto kind = Need<Kind>(item, "kind");
    const auto collects = Get<Amounts>(item, "collects");
    const auto path = Get<Cells>(item, "path");
    EliminateItemData record{
        .itemType = kind, .isFilthy = Get<bool>(item, "filthy"), .customLife = Get(item, "lives", -1)};
    // The record holds a single kind to collect, so the first one written is used.
    if (!collects.kinds.empty())
        record.collectData = {collects.kinds.front(), collects.numbers.front()};
    for (const auto [h, w] : Get<Cells>(item, "tails"))
        record.tails.push_back({.itemType = Kind::TrainTail, .gridH = h, .gridW = w});
    // A path is written as it is travelled, and stored from its end.
    for (auto step = path.places.rbegin(); step != path.places.rend(); ++step) {
        // A path written over columns 0, 1, 2 is stored as 2, 1, 0. The two lists are parallel and
        // must be filled together.
        record.pathH.push_back(step->h);
        record.pathW.push_back(step->w);
    }

    // Each group of linkers is a palette entry of its own. A train gets none: a new entry would place one by itself.
    const int entry = kind == Kind::Linker ? NewEntry(editor, kind) : -1;
    for (const auto [h, w] : Need<Cells>(item, "at")) {
        // Cells that don't exist are skipped, so a block in "at" may span holes in the board.
        if (editor.IsGridDataNull(h, w))
            continue;
        record.gridH = h;
        record.gridW = w;
        // A linker is placed through its palette entry and takes only the lives from the record. A
        // train is written straight into its layer, and the other kinds go through the editor with
        // the whole record.
        if (kind == Kind::Linker)
            editor.SetNormalItem(h, w, entry, record.customLife);
        else if (kind == Kind::Train)
            editor.GetItemData(h, w, editor.GetItemLayer(kind)) = record;
        else
            editor.SetNormalItem(h, w, record);
    }
}

void ApplySpawner(Fields& spawner, Editor& editor) {
    const auto drops = Need<Amounts>(spawner, "drops");
    const auto atLeast = Get<Amounts>(spawner, "atLeast"), atMost = Get<Amounts>(spawner, "atMost");
    const auto whileWanted = Get<std::vector<Kind>>(spawner, "whileWanted");
    EliminateSpawnData data{.centernTypes = Get<std::vector<Kind>>(spawner, "first"),
                            .direction = Get(spawner, "direction", Direction::Down),
                            .itemTypes = drops.kinds,
                            .rates = drops.numbers,
                            .breakTripple = Get(spawner, "breakTripple", true)};
    // The lists of a spawner run parallel to its kinds, so each kind adds one value to each, with
    // -1 where no threshold is written. Drops of A and B with "atMost" for B at 2 give -1, 2.
    for (const Kind kind : drops.kinds) {
        data.mustExistThresholds.push_back(atLeast.Of(kind).value_or(-1));
        data.sameTimeThresholds.push_back(atMost.Of(kind).value_or(-1));
        data.lessThanTargetCounts.push_back(std::ranges::count(whileWanted, kind) > 0);
    }
    // The new spawner is the last one, and the cells below refer to it by that index.
    editor.AddSpawner();
    editor.SetSpawner(editor.SpawnerCount() - 1, data);
    for (const auto [h, w] : Need<Cells>(spawner, "at"))
        editor.SetGridSpawner(h, w, editor.SpawnerCount() - 1);
}

void ApplyExit(Fields& exit, Editor& editor) {
    editor.AddExit();
    // Without "kinds" the exit takes both kinds of doughnut.
    editor.SetExit(editor.ExitCount() - 1, {Get(exit, "direction", Direction::Down),
                                            Get<std::vector<Kind>>(exit, "kinds", {Kind::DoughNut, Kind::DoughNut1})});
    for (const auto [h, w] : Need<Cells>(exit, "at"))
        editor.SetExit(h, w, editor.ExitCount() - 1);
}

void ApplyHidden(Fields& hidden, Editor& editor) {
    const auto kinds = Need<std::vector<Kind>>(hidden, "kinds");
    for (const auto [h, w] : Need<Cells>(hidden, "at"))
        editor.AddHideData(h, w, kinds);
}

void ApplyGenerator(Fields& generator, Editor& editor) {
    const auto inPlace = Get<Amounts>(generator, "inPlace"), may = Get<Amounts>(generator, "may");
    // The values are matched by position, so their order must follow the fields of
    // EliminateGenerateData.
    const EliminateGenerateData data{
        Need<Kind>(generator, "kind"),   inPlace.kinds, inPlace.numbers, Get<std::vector<Kind>>(generator, "must"),
        Get<int>(generator, "mayCount"), may.kinds,     may.numbers};
    // A generator replaces any earlier one for the same kind, including one from the same list.
    // Going backwards keeps a removal from shifting the indices still to be visited.
    for (int i = editor.GenerateDataCount() - 1; i >= 0; --i)
        if (editor.GetGenerateData(i).destroyType == data.destroyType)
            editor.RemoveGenerateData(i);
    editor.AddGenerateData(data.destroyType);
    editor.SetGenerateData(editor.GenerateDataCount() - 1, data);
}

void ApplyLesson(Fields& step, Editor& editor) {
    // Read before the wave is added, so it is the index of the new one.
    const int i = editor.TutoralWavesCount();
    editor.AddTutoralWave();
    for (const auto [h, w] : Get<Cells>(step, "touch"))
        editor.AddTutoralWaveInteractGrid(i, h, w);
    for (const auto [h, w] : Get<Cells>(step, "show"))
        editor.AddTutoralWaveShowGrid(i, h, w);
    editor.SetTutoralWaveInfoPos(i, Get(step, "textRow", 8), 4);
    editor.SetTutoralWaveInfoString(i, Get<std::string>(step, "text"));

    TutoralWave& wave = editor.GetTutoralWave(i);
    // Depends on the text set just above: a step without text gets no dialog.
    wave.imageInfo = wave.info.empty() ? "" : LevelConversion::LevelConvert::DefaultDialog;
    step("inOrder", wave.isInOrder);
    step("doubleTap", wave.enableTap);
    step("booster", wave.uiProp);
}

void ApplyTargets(const Source& source, Editor& editor) {
    // Emptying the list first also makes the index of each written target its index in the editor.
    while (editor.TargetCount() > 0)
        editor.RemoveTarget();
    const auto targets = source.As<Amounts>();
    for (std::size_t i = 0; i < targets.kinds.size(); ++i) {
        if (!editor.AddTarget())
            source.Fail("a level has at most three targets");
        editor.SetTarget(static_cast<int>(i), {targets.kinds[i], targets.numbers[i]});
    }
}

void ApplyRecord(const Source& source, Editor& editor, void (*apply)(Fields&, Editor&)) {
    Fields fields(source);
    apply(fields, editor);
    // Must follow `apply`: the known keys are those that it has read.
    fields.RejectUnknown();
}

} // namespace

void ApplyLevelExtras(Fields& extras, Editor& editor) {
    // Read as an integer first, then turned back into text, which is what the editor's countdown
    // takes.
    if (const auto moves = extras.Take("moves"))
        editor.SetCountDown(std::to_string(moves->As<int>()));
    if (const auto fill = extras.Take("fill"))
        editor.GetRandomItemData() = {fill->As<Amounts>().kinds, fill->As<Amounts>().numbers};
    if (const auto fall = extras.Take("fall"))
        ApplyFall(*fall, editor);
    if (const auto wind = extras.Take("wind"))
        ApplyRecord(*wind, editor, ApplyWind);
    if (const auto targets = extras.Take("targets"))
        ApplyTargets(*targets, editor);

    // Like the targets, these lists replace what the source gave.
    for (int i = 0; extras.Whole().Has("spawners") && i < editor.SpawnerCount(); ++i)
        editor.RemoveSpawner(i);
    for (int i = 0; extras.Whole().Has("exits") && i < editor.ExitCount(); ++i)
        editor.RemoveExit(i);
    // An empty "tutorial" list therefore leaves a level without lessons.
    while (extras.Whole().Has("tutorial") && editor.TutoralWavesCount() > 0)
        editor.RemoveTutoralWave();

    // The functions share one signature so that ApplyRecord can run any of them. Items, hidden
    // items and generators add to what the source gave; their lists aren't cleared above.
    constexpr std::pair<std::string_view, void (*)(Fields&, Editor&)> Lists[] = {
        {"items", ApplyItem},    {"spawners", ApplySpawner},     {"exits", ApplyExit},
        {"hidden", ApplyHidden}, {"generators", ApplyGenerator}, {"tutorial", ApplyLesson}};
    for (const auto& [name, apply] : Lists)
        if (const auto list = extras.Take(name))
            for (const Source& entry : list->Items())
                ApplyRecord(entry, editor, apply);
}

} // namespace EliminateModule
