/*
 * Checks a parsed level from its general numbers down to the cells of its pages, and throws at the
 * first fault. `where` names the part under check and begins the message, so it is set before that
 * part's tests. CheckPage fills `cells` with the places of one page, and the checks after it ask
 * that set whether a place holds a cell. The order matters: places and table sizes are tested
 * before other steps index with them.
 */
#include "board/model/level/LevelValidation.h"

#include "board/model/level/EliminateConst.h"
#include "board/model/level/FallRing.h"
#include "board/model/level/LevelFormatError.h"

#include <algorithm>
#include <cstdlib>

namespace EliminateModule {
namespace {

using EliminateConst::MAX_GRID_HEIGHT;
using EliminateConst::MAX_GRID_WIDTH;
using Kind = EliminateItemType;
// Marks a spawner, portal or wall entry as unused, and the checks pass over such an entry. A
// cell's own fall direction must not be this.
constexpr auto NO_SIDE = EliminateGridDirection::None;

// Keeps sums of weights, and counts that the board adds to, far from overflowing.
constexpr long long LARGEST_COUNT = 100'000'000;
// An item that is destroyed outright loses its lives one by one, within one frame.
constexpr long long MOST_LIVES = 10'000;

std::string Text(GridPlace place) {
    return "(row " + std::to_string(place.h) + ", column " + std::to_string(place.w) + ")";
}

std::string Text(Kind kind) {
    return std::string(engine::EnumName(kind));
}

bool IsOnBoard(GridPlace place) {
    return place.h >= 0 && place.h < MAX_GRID_HEIGHT && place.w >= 0 && place.w < MAX_GRID_WIDTH;
}

// A set of places on the board.
class Places {
public:
    // A place off the board is simply not in the set, so callers may ask about numbers straight
    // from the level.
    bool Contains(GridPlace place) const { return IsOnBoard(place) && marks[place.h][place.w]; }
    // Indexes without a test, so the place must have passed RequireOnBoard or RequireCell.
    void Add(GridPlace place) { marks[place.h][place.w] = true; }

private:
    bool marks[MAX_GRID_HEIGHT][MAX_GRID_WIDTH] = {};
};

class Validator {
public:
    explicit Validator(const ItemTemplateLookup& lookup) : lookup(lookup) {}

    void CheckLevel(const EliminateLevelData& level) {
        where = "the level";
        // Needed by the tutorial check too, which relies on a page having filled `cells`.
        Require(!level.pages.empty(), "has no page");
        RequireCount(level.countDown, "moves");
        for (const auto& target : level.targets)
            RequireCount(target.Count, "targets");
        if (const auto& charge = level.magicChargeData) {
            // A negative need counts as zero here, so just the upper bound can fail.
            RequireCount(std::max(charge->magicChargeNeed, 0), "magic charges");
            CheckKinds(charge->magicChargeTools, {Kind::None});
        }
        for (const auto& rule : level.generateDatas)
            CheckGenerateRule(rule);
        // The first page comes last: the tutorial plays on its cells.
        for (auto page = level.pages.rbegin(); page != level.pages.rend(); ++page)
            CheckPage(*page);
        for (const auto& wave : level.tutoralData.waves)
            CheckTutorialStep(wave);
    }

private:
    // Joins both parts into one sentence, such as "the cell at (row 2, column 3) has no fall
    // direction".
    [[noreturn]] void Fail(const std::string& fault) const { throw LevelFormatError(where + ' ' + fault); }

    void Require(bool condition, const char* fault) const {
        if (!condition)
            Fail(fault);
    }

    // Both ends of the range are allowed. The count is a `long long` so that callers can pass sums
    // and differences that would not fit an `int`.
    void RequireCount(long long count, const char* what, long long most = LARGEST_COUNT) const {
        if (count < 0 || count > most)
            Fail("has an impossible number of " + std::string(what) + ": " + std::to_string(count));
    }

    void RequireOnBoard(GridPlace place) const {
        if (!IsOnBoard(place))
            Fail("names " + Text(place) + ", which is off the board");
    }

    void RequireCell(GridPlace place) const {
        if (!cells.Contains(place))
            Fail("names " + Text(place) + ", where there is no cell");
    }

    // Pairs the two lists by position: rows 1, 1 and columns 4, 5 give (1, 4) and (1, 5). Two
    // empty lists give an empty path. The places are not tested here; each caller decides whether
    // they must be cells or just lie on the board.
    std::vector<GridPlace> Path(const std::vector<int>& rows, const std::vector<int>& columns) const {
        Require(rows.size() == columns.size(), "lists different numbers of rows and columns");
        std::vector<GridPlace> path;
        for (std::size_t i = 0; i < rows.size(); ++i)
            path.push_back({rows[i], columns[i]});
        return path;
    }

    // Without a lookup every kind passes, with facts that set no limit on lives.
    ItemTemplateFacts CheckKind(Kind kind) const {
        if (!lookup)
            return {};
        const auto facts = lookup(kind);
        if (!facts)
            Fail("uses the kind " + Text(kind) + ", which has no item template");
        return *facts;
    }

    // `markers` are the kinds that the list's user understands without a template.
    void CheckKinds(const std::vector<Kind>& kinds, std::initializer_list<Kind> markers) const {
        for (const auto kind : kinds)
            if (std::ranges::find(markers, kind) == markers.end())
                CheckKind(kind);
    }

    // Each rate belongs to the kind at the same position, so the lists must be equally long. Two
    // empty lists pass with a sum of 0.
    void CheckWeights(const std::vector<Kind>& kinds, const std::vector<int>& rates) const {
        Require(kinds.size() == rates.size(), "has different numbers of kinds and rates");
        // Two rates of 2,000,000,000 would already overflow an `int`.
        long long sum = 0;
        for (const int rate : rates) {
            // Tested one by one, since a negative rate could hide in a sum that looks right: 5 and
            // -2 add up to 3.
            Require(rate >= 0, "has a negative rate");
            sum += rate;
        }
        RequireCount(sum, "chances");
    }

    void CheckGenerateRule(const EliminateGenerateData& rule) {
        where = "the generate rule of " + Text(rule.destroyType);
        CheckWeights(rule.samePlaceTypes, rule.samePlaceRates);
        CheckWeights(rule.mayTypes, rule.mayRates);
        // `mustTypes` has no rates to compare with, so its kinds are all there is to check.
        for (const auto* kinds : {&rule.samePlaceTypes, &rule.mustTypes, &rule.mayTypes})
            CheckKinds(*kinds, {Kind::None, Kind::Random});
    }

    void CheckPage(const EliminatePageData& page) {
        where = "a page";
        Require(page.width == MAX_GRID_WIDTH && page.height == MAX_GRID_HEIGHT, "is not 9 by 9");
        // Forgets the cells of the page checked before, which would otherwise count as duplicates
        // or as cells of this page.
        cells = {};
        for (const auto& grid : page.grids) {
            RequireOnBoard(grid.Place());
            if (cells.Contains(grid.Place()))
                Fail("has two cells at " + Text(grid.Place()));
            cells.Add(grid.Place());
        }
        // A second pass, because a portal or an item's path may lead to a cell that comes later in
        // the list.
        for (const auto& grid : page.grids)
            CheckCell(grid);
        for (const auto& controller : page.itemControllers)
            CheckController(controller);

        where = "the random fill";
        CheckWeights(page.randomItem.randomTypes, page.randomItem.randomRates);
        CheckKinds(page.randomItem.randomTypes, {Kind::None});

        where = "a hidden item";
        for (const auto& hidden : page.HideDatas()) {
            RequireOnBoard({hidden.gridH, hidden.gridW});
            CheckKinds(hidden.generateTypes, {Kind::None, Kind::Random});
        }
        CheckRoads(page.Roads());
        CheckWind(page);
        // Comes last, because FindFallRing needs next cells and portal ends on the board, and the
        // wind's directions are looked up by row and column without a test.
        CheckFalls(page);
    }

    void CheckCell(const EliminateGridData& grid) {
        where = "the cell at " + Text(grid.Place());
        Require(grid.direction != NO_SIDE, "has no fall direction");
        for (const auto direction : GRID_DIRECTIONS)
            for (const auto next : grid.NextPlaces(direction)) {
                RequireOnBoard(next);
                const auto step = next - grid.Place();
                // The larger of the two distances must be 1: a slanting step (1, -1) passes, while
                // (0, 0), the cell itself, and (2, 0) fail. The wall rule, too, knows just the
                // eight places around a cell.
                Require(std::max(std::abs(step.h), std::abs(step.w)) == 1, "leads to a cell that is not next to it");
            }
        for (const auto& item : grid.items)
            CheckItem(item);
        for (const auto& spawner : grid.spawners)
            if (spawner->direction != NO_SIDE)
                CheckSpawner(*spawner);
        // A portal must end in a cell, whereas a wall below need only name a place on the board.
        if (grid.portal->direction != NO_SIDE)
            RequireCell({grid.portal->outterGridH, grid.portal->outterGridW});
        for (const auto& wall : grid.clapBoards)
            if (wall.direction != NO_SIDE)
                RequireOnBoard({wall.gridH, wall.gridW});
        CheckKinds({grid.varyType}, {Kind::None});
    }

    void CheckItem(const EliminateItemData& item) const {
        // Comes before the early return, so that the candidates of a random item are checked as
        // well.
        CheckKinds(item.randomItemTypes, {Kind::None});
        if (item.itemType == Kind::None || item.itemType == Kind::Random)
            return;
        // The limit itself is allowed: with a limit of 3, 3 lives pass and 4 fail. Kinds without a
        // limit are still held to `MOST_LIVES` below.
        if (const auto most = CheckKind(item.itemType).maxCustomLife; most && item.customLife > *most)
            Fail("gives " + Text(item.itemType) + " more lives than the " + std::to_string(*most) + " it can have");
        RequireCount(std::max(item.customLife, 0), "lives", MOST_LIVES);
        // Hits move an item with a path instead of destroying it, so a special piece would set itself off for ever.
        Require(item.pathH.empty() || item.itemType == Kind::Train, "gives a path to an item that is no train");
        for (const auto place : Path(item.pathH, item.pathW))
            RequireCell(place);
        if (item.collectData.collectType != Kind::None) {
            RequireOnBoard({item.gridH, item.gridW});
            // Taking 1 off makes a count of 0 come out as -1 and fail, so 1 to 10,001 pass. `1LL`
            // widens the sum, so that the smallest `int` doesn't overflow.
            RequireCount(item.collectData.count - 1LL, "items to collect", MOST_LIVES);
        }
    }

    void CheckController(const EliminateItemData& controller) {
        // A letter controller without listeners is skipped whole, even its place.
        if (controller.itemType == Kind::Letter && controller.itemListeners.empty())
            return;
        where = "the controller " + Text(controller.itemType);
        // CheckItem returns early for `None` and `Random`, so without this line a controller of
        // these kinds would never be looked up.
        CheckKind(controller.itemType);
        CheckItem(controller);
        RequireCell({controller.gridH, controller.gridW});
        // Made anew for each controller: parts of two controllers may share a cell, parts of one
        // may not.
        Places parts;
        for (const auto& listener : controller.itemListeners) {
            const GridPlace place{listener.gridH, listener.gridW};
            CheckKind(listener.itemType);
            RequireCell(place);
            Require(!parts.Contains(place), "has two parts in one cell");
            parts.Add(place);
        }
    }

    void CheckSpawner(const EliminateSpawnData& spawner) const {
        CheckWeights(spawner.itemTypes, spawner.rates);
        CheckKinds(spawner.itemTypes, {Kind::None});
        CheckKinds(spawner.centernTypes, {Kind::None});
    }

    void CheckRoads(std::span<const EliminateRoadData> roads) {
        where = "a road";
        // Shared by all roads of the page, so a road may neither cross another nor come back over
        // itself.
        Places paved;
        for (const auto& road : roads) {
            Require(!road.pathH.empty(), "is empty");
            for (const auto place : Path(road.pathH, road.pathW)) {
                RequireCell(place);
                if (paved.Contains(place))
                    Fail("runs over " + Text(place) + ", which already belongs to a road");
                paved.Add(place);
            }
        }
    }

    void CheckWind(const EliminatePageData& page) {
        const auto& wind = page.wind;
        if (!wind.existWind)
            return;
        where = "the wind";
        // CheckFalls reads `H0[row].W[column]` for the page's cells, so one short row would be
        // read past its end.
        const auto isFullRow = [&](const EliminateWaveWidth& row) { return std::ssize(row.W) == page.width; };
        Require(std::ssize(wind.H0) == page.height && std::ranges::all_of(wind.H0, isFullRow), "is not 9 by 9");
    }

    // The wind switches every cell to its direction at once, and back.
    void CheckFalls(const EliminatePageData& page) {
        where = "a page";
        RequireNoRing(FindFallRing(page, [](const EliminateGridData& cell) { return cell.direction; }), "");
        const auto& wind = page.wind;
        // A wind that is just shown turns no cell here, so the cells' own directions are enough.
        if (wind.existWind && !wind.isJustShow)
            RequireNoRing(
                FindFallRing(page, [&](const EliminateGridData& cell) { return wind.H0[cell.hIndex].W[cell.wIndex]; }),
                " when the wind blows");
    }

    void RequireNoRing(const std::vector<GridPlace>& ring, const std::string& when) const {
        if (ring.empty())
            return;
        // Hides the member of the same name; this one collects the message's list of places.
        std::string cells;
        for (const auto place : ring)
            cells += (cells.empty() ? "" : ", ") + Text(place);
        Fail("passes falling pieces round a ring" + when + ", where a gap would go round for ever: " + cells);
    }

    void CheckTutorialStep(const TutoralWave& wave) {
        where = "a tutorial step";
        // Places to interact with must be cells of the first page; places that are merely shown
        // may be empty ones.
        for (const auto place : Path(wave.interactGridsH, wave.interactGridsW))
            RequireCell(place);
        for (const auto place : Path(wave.showGridsH, wave.showGridsW))
            RequireOnBoard(place);
        // The name is joined into an asset path.
        Require(wave.imageInfo.find("..") == std::string::npos, "names a dialog outside the tutorial folder");
    }

    // Kept by reference, so the lookup must outlive the validator. ValidateLevel ensures this by
    // using the validator within a single statement.
    const ItemTemplateLookup& lookup;
    Places cells;
    std::string where;
};

} // namespace

void ValidateLevel(const EliminateLevelData& level, const ItemTemplateLookup& lookup) {
    Validator(lookup).CheckLevel(level);
}

} // namespace EliminateModule
