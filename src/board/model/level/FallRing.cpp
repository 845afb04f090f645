#include "board/model/level/FallRing.h"

#include "board/model/level/EliminateConst.h"
#include "board/model/level/WallRule.h"

#include <algorithm>
#include <utility>

namespace EliminateModule {
namespace {

using EliminateConst::MAX_GRID_HEIGHT;
using EliminateConst::MAX_GRID_WIDTH;
using Direction = EliminateGridDirection;

bool IsOnBoard(GridPlace place) {
    return place.h >= 0 && place.h < MAX_GRID_HEIGHT && place.w >= 0 && place.w < MAX_GRID_WIDTH;
}

// The order in which the fall check visits the cells: row by row from the bottom, and from the left within a row.
bool IsVisitedBefore(GridPlace place, GridPlace other) {
    return place.h < other.h || (place.h == other.h && place.w < other.w);
}

// Whether the spawner drops a piece whenever its cell is empty, whatever the board holds: one of its kinds is held back
// by no cap and no target, and a colour by no rule against a third in a row, before any empty kind whose floor would
// end the draw. A draw that may come up empty only passes a gap on now and then, so it stops one in the end.
bool AlwaysDrops(const EliminateSpawnData& spawner) {
    const std::size_t count = std::min(spawner.itemTypes.size(), spawner.rates.size());
    const bool hasFloors = spawner.mustExistThresholds.size() >= spawner.itemTypes.size();
    const bool hasCaps = spawner.sameTimeThresholds.size() >= spawner.itemTypes.size();
    int colours = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto kind = spawner.itemTypes[i];
        if (kind == EliminateItemType::None && hasFloors && spawner.mustExistThresholds[i] > 0)
            return false;
        const bool isHeldBack =
            hasCaps && (spawner.sameTimeThresholds[i] > 0 ||
                        (i < spawner.lessThanTargetCounts.size() && spawner.lessThanTargetCounts[i]));
        if (kind == EliminateItemType::None || kind == EliminateItemType::CoverIce1 ||
            kind == EliminateItemType::CoverIce2 || spawner.rates[i] <= 0 || isHeldBack)
            continue;
        if (!IsColour(kind) || !spawner.breakTripple || ++colours == 2)
            return true;
    }
    return false;
}

template <class Value>
class PerPlace {
public:
    Value& operator[](GridPlace place) { return values[place.h][place.w]; }
    const Value& operator[](GridPlace place) const { return values[place.h][place.w]; }

private:
    Value values[MAX_GRID_HEIGHT][MAX_GRID_WIDTH] = {};
};

// The page's cells and where each passes its piece on.
class FallGraph {
public:
    FallGraph(const EliminatePageData& page, const FallDirections& directionOf) {
        for (const auto& cell : page.grids)
            isCell[cell.Place()] = true;
        for (const auto& cell : page.grids)
            PutUpWalls(cell);
        std::vector<GridPlace> spawners;
        for (const auto& cell : page.grids) {
            const Direction direction = directionOf(cell);
            places.push_back(cell.Place());
            links[cell.Place()] = LinksOf(cell, direction);
            if (direction == Direction::None)
                continue;
            if (const auto& spawner = *cell.spawners[Index(direction)]; spawner.direction != Direction::None) {
                spawners.push_back(cell.Place());
                alwaysDrops[cell.Place()] = AlwaysDrops(spawner);
            }
        }
        MarkFedStraight(spawners);
    }

    std::vector<GridPlace> FindRing() {
        std::vector<GridPlace> path;
        for (const GridPlace place : places)
            if (marks[place] == Mark::Unseen && Search(place, path))
                return path;
        return {};
    }

private:
    enum class Mark { Unseen, OnPath, Done };

    // A portal counts as straight: what it leads into is fed straight.
    struct Link {
        GridPlace next;
        bool isStraight;
    };

    bool HasCell(GridPlace place) const { return IsOnBoard(place) && isCell[place]; }

    bool HasWall(GridPlace place, Direction side) const {
        return HasCell(place) && side != Direction::None && walls[place][Index(side)];
    }

    // As the page builds them: a cell takes each wall that it lists, unless it has one on that side already, and
    // hands it on to the cell that the wall's record names as the neighbour.
    void PutUpWalls(const EliminateGridData& cell) {
        for (const auto& wall : cell.clapBoards) {
            if (wall.direction == Direction::None || HasWall(cell.Place(), wall.direction))
                continue;
            walls[cell.Place()][Index(wall.direction)] = true;
            const GridPlace neighbour{wall.nextGridH, wall.nextGridW};
            if (HasCell({wall.gridH, wall.gridW}) && HasCell(neighbour))
                walls[neighbour][Index(Opposite(wall.direction))] = true;
        }
    }

    std::vector<Link> LinksOf(const EliminateGridData& cell, Direction direction) const {
        std::vector<Link> found;
        // A portal comes first, and works whatever the direction. It cannot lead a piece into its own cell.
        if (const GridPlace end{cell.portal->outterGridH, cell.portal->outterGridW};
            cell.portal->direction != Direction::None && end != cell.Place())
            found.push_back({end, true});
        if (direction == Direction::None)
            return found;
        const auto hasWall = [&](GridPlace offset, Direction side) { return HasWall(cell.Place() + offset, side); };
        for (const GridPlace next : cell.NextPlaces(direction))
            if (const GridPlace step = next - cell.Place(); HasCell(next) && !IsStepWalledOff(step, hasWall))
                found.push_back({next, step.h == 0 || step.w == 0});
        return found;
    }

    // A piece slides only into a cell that nothing feeds straight. What a spawner's flow reaches keeps feeding the
    // cells that it leads into straight, so no piece ever slides into those.
    void MarkFedStraight(std::vector<GridPlace> open) {
        PerPlace<bool> isReached;
        for (const GridPlace place : open)
            isReached[place] = true;
        while (!open.empty()) {
            const GridPlace place = open.back();
            open.pop_back();
            for (const auto& [next, isStraight] : links[place]) {
                isFedStraight[next] = isFedStraight[next] || isStraight;
                if (!std::exchange(isReached[next], true))
                    open.push_back(next);
            }
        }
    }

    bool CanCarry(const Link& link) const { return link.isStraight || !isFedStraight[link.next]; }

    // A gap that comes round to a cell whose spawner the fall check reaches first is filled there, and goes no further.
    bool IsRefilledFirst(GridPlace from, const Link& link) const {
        return alwaysDrops[link.next] && IsVisitedBefore(link.next, from);
    }

    // Depth first. A step back to a cell on the path closes a ring, which is then all that the path holds.
    bool Search(GridPlace place, std::vector<GridPlace>& path) {
        marks[place] = Mark::OnPath;
        path.push_back(place);
        for (const auto& link : links[place]) {
            if (!CanCarry(link) || IsRefilledFirst(place, link))
                continue;
            if (marks[link.next] == Mark::OnPath) {
                path.erase(path.begin(), std::ranges::find(path, link.next));
                return true;
            }
            if (marks[link.next] == Mark::Unseen && Search(link.next, path))
                return true;
        }
        marks[place] = Mark::Done;
        path.pop_back();
        return false;
    }

    std::vector<GridPlace> places;
    PerPlace<bool> isCell;
    PerPlace<std::array<bool, 4>> walls;
    PerPlace<std::vector<Link>> links;
    PerPlace<bool> isFedStraight;
    PerPlace<bool> alwaysDrops;
    PerPlace<Mark> marks;
};

} // namespace

std::vector<GridPlace> FindFallRing(const EliminatePageData& page, const FallDirections& directionOf) {
    return FallGraph(page, directionOf).FindRing();
}

} // namespace EliminateModule
