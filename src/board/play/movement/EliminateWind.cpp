/*
 * Keeps two directions and two arrow delays for each cell, index 0 for its own field and index 1
 * for the wind's, and lets waveIndex choose the one in force. InitialWind must run first, since it
 * fills the cells and their delays. WindChangeDirection counts down and, when the time is up,
 * flips waveIndex, turns the cells and sets changeShow. ShowWind reads both: it starts the arrow
 * wave for a switch as soon as no other wave is running, and otherwise repeats it at a fixed
 * interval.
 */
#include "board/play/movement/EliminateWind.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/play/EliminateManager.h"
#include "engine/animation/Curve.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <deque>

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float GRID_WAVE_DELAY_STEP = 0.1f;
constexpr float SHOW_WIND_INTERVAL = 10;

// Numbers the nodes of a flow, so that each is one higher than those that lead to it. The lowest is 0.
std::vector<int> FlowLevels(const std::vector<std::vector<int>>& children) {
    const int count = static_cast<int>(children.size());
    std::vector<std::vector<int>> fathers(count);
    for (int node = 0; node < count; ++node)
        for (const int child : children[node])
            fathers[child].push_back(node);

    std::vector<int> levels(count);
    std::vector<bool> isVisited(count);
    std::deque<int> queue;
    // The first level a node gets stands, which also ends the walk where paths meet again or run
    // in a circle.
    const auto visit = [&](int node, int level) {
        if (isVisited[node])
            return;
        isVisited[node] = true;
        levels[node] = level;
        queue.push_back(node);
    };
    // Walks each connected part breadth-first, up to fathers as well as down to children, so a
    // start in mid-flow gives its sources negative levels at first. If node 1 flows into node 0,
    // node 0 gets 0 and node 1 gets -1; after the shift below they are 1 and 0.
    for (int start = 0; start < count; ++start)
        for (visit(start, 0); !queue.empty(); queue.pop_front()) {
            const int node = queue.front();
            for (const int father : fathers[node])
                visit(father, levels[node] - 1);
            for (const int child : children[node])
                visit(child, levels[node] + 1);
        }

    // One minimum serves all parts, so a separate flow may begin above 0. An empty list has no
    // minimum to take.
    const int lowest = levels.empty() ? 0 : std::ranges::min(levels);
    for (int& level : levels)
        level -= lowest;
    return levels;
}

} // namespace

void EliminateWind::InitialWind(const EliminateWindData& windData, std::span<const EliminateGridData> gridDatas,
                                const GridMatrix& grids, ManagerHandle manager, ObjectHandle windRoot) {
    timeInterval = currentTime = windData.timeInterval;
    isJustShow = windData.isJustShow;
    for (const auto& grid : grids) {
        const auto own = grid->GetCurrentDirection();
        // When the wind is only shown, both entries are the cell's own direction and H0 is not
        // read; otherwise H0 needs an entry for the cell's row and column.
        Cell cell{grid, {own, isJustShow ? own : windData.H0.at(grid->hIndex).W.at(grid->wIndex)}};
        cell.arrow = manager->GetInstance(EliminateConst::GRID_WIND, false);
        cell.arrow->SetActive(false);
        cell.arrow->SetParent(windRoot);
        cell.arrow->SetPosition(grid->Position());
        cell.arrowPicture = cell.arrow->Find("show")->Get<SpriteRenderer>();
        cells.push_back(cell);
    }
    // The delays are worked out on indices into cells, so the list must be complete by now.
    for (const int field : {0, 1})
        CountWindShowDelays(gridDatas, field);
    // Starts with the interval already used up, so the first ShowWind does not wait.
    showTimeSinceLast = SHOW_WIND_INTERVAL;
}

void EliminateWind::CountWindShowDelays(std::span<const EliminateGridData> gridDatas, int field) {
    // Gives cells.size() for a place without a cell. Such a next place is skipped below, but every
    // data entry must have a cell of its own.
    const auto nodeAt = [&](GridPlace place) {
        return std::ranges::find(cells, place, [](const Cell& cell) { return cell.grid->Place(); }) - cells.begin();
    };
    std::vector<std::vector<int>> children(cells.size());
    for (const EliminateGridData& data : gridDatas) {
        const auto node = nodeAt(data.Place());
        const auto direction = cells.at(node).direction[field];
        if (direction == EliminateGridDirection::None)
            continue;
        for (const GridPlace next : data.NextPlaces(direction))
            if (const auto child = nodeAt(next); child < std::ssize(cells))
                children[node].push_back(static_cast<int>(child));
    }
    const auto levels = FlowLevels(children);
    for (std::size_t node = 0; node < cells.size(); ++node) {
        cells[node].showDelay[field] = GRID_WAVE_DELAY_STEP * static_cast<float>(levels[node]);
        maxWindDelay[field] = std::max(maxWindDelay[field], cells[node].showDelay[field]);
    }
}

bool EliminateWind::WindChangeDirection() {
    if (isJustShow || (currentTime -= Time::Delta()) > 0)
        return false;
    currentTime = timeInterval;
    waveIndex = 1 - waveIndex;
    for (const Cell& cell : cells)
        cell.grid->ChangeDirection(cell.direction[waveIndex]);
    changeShow = true;
    return true;
}

void EliminateWind::ShowWind() {
    // A pending switch leaves the timer alone and waits only for the running wave to end.
    if (changeShow ? static_cast<bool>(showRoutine) : (showTimeSinceLast += Time::Delta()) < SHOW_WIND_INTERVAL)
        return;
    showTimeSinceLast = 0;
    changeShow = false;
    // If the interval runs out during a wave, no second one starts and the timer begins again.
    if (!showRoutine)
        showRoutine = StartRoutine(ShowWindRoutine(waveIndex));
}

Routine EliminateWind::ShowWindRoutine(int field) {
    const Curve alpha{{0, 0}, {0.4f, 0.4f}, {0.7f, 0.1f}, {1, 0}};
    for (const Cell& cell : cells) {
        // The arrow points up.
        if (cell.direction[field] != EliminateGridDirection::None)
            cell.arrow->SetRotation(AngleFromDown(Opposite(cell.direction[field])));
        cell.arrow->SetActive(true);
    }
    // An arrow with delay 0.3 plays from 0.3 to 1.3, so the added 1 lets the last one finish.
    for (float time = 0; time < maxWindDelay[field] + 1; time += Time::Delta()) {
        for (const Cell& cell : cells) {
            // Held at 0 before the arrow's turn and at 1 after it; alpha is 0 at both, so an
            // active arrow stays unseen outside its own span.
            const float t = Clamp01(time - cell.showDelay[field]);
            cell.arrowPicture->SetColor(cell.arrowPicture->GetColor().WithAlpha(alpha.Evaluate(t)));
            cell.arrowPicture->Owner().SetLocalPosition({0, 2 * t - 1});
            cell.arrowPicture->Owner().SetLocalScale(0.5f + 0.3f * std::sin(Pi * t));
        }
        co_await NextFrame();
    }
    for (const Cell& cell : cells)
        cell.arrow->SetActive(false);
}

} // namespace EliminateModule
