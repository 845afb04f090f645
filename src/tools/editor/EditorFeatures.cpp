// What the editor keeps for the page or the level as a whole.
#include "board/model/level/EliminateConst.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"

#include <algorithm>

namespace EliminateModule {

namespace {

using Editor = EliminateLevelEditorLogicer;

constexpr int MostMoves = 300;
constexpr int HighestScore = 99999;
constexpr int MostTargets = 3;

// Missing text and text that is no whole number throw, but empty text counts as 1. Other numbers
// are clamped without notice: with most at 300, "500" gives 300 and "0" gives 1.
int ParseAmount(const std::optional<std::string>& text, std::string_view what, int most) {
    if (!text)
        throw engine::Error("{} is missing", what);
    const auto number = text->empty() ? 1 : engine::ParseInt(*text);
    if (!number)
        throw engine::Error("{} is not a whole number: \"{}\"", what, *text);
    return std::clamp(*number, 1, most);
}

// Removes every copy of the place from a list kept as rows and columns, or appends it when there is none.
void TogglePlace(std::vector<int>& rows, std::vector<int>& columns, GridPlace place) {
    bool removed = false;
    // Going backwards keeps the indexes still to be visited valid after an erase. Both lists must
    // be equally long, as a place is the pair at one index; at() throws if the columns run short.
    for (auto i = std::ssize(rows) - 1; i >= 0; --i) {
        if (GridPlace{rows[i], columns.at(i)} == place) {
            rows.erase(rows.begin() + i);
            columns.erase(columns.begin() + i);
            removed = true;
        }
    }
    if (!removed) {
        rows.push_back(place.h);
        columns.push_back(place.w);
    }
}

// Creates the list on first use, so a page that never needed one keeps it absent.
template <class T>
std::vector<T>& Present(std::optional<std::vector<T>>& list) {
    return list ? *list : list.emplace();
}

} // namespace

const EliminateRoadData* Editor::GetRoad(int i) const {
    // The pointer leads into the page's own list, so adding or removing roads can invalidate it.
    // An invalid index gives null, which the callers below test for.
    return IsValidRoad(i) ? &levelData.pages[pageIndex].Roads()[i] : nullptr;
}

void Editor::AddRoad() {
    Present(EditPage().roads).emplace_back();
}

// A cell can appear only once on a road, though it may lie on several roads. Returns false and
// changes nothing if the cell or the road doesn't exist.
bool Editor::AddRoadItemAtTail(int i, int h, int w) {
    if (IsGridDataNull(h, w) || !IsValidRoad(i) || RoadExitsItem(i, h, w))
        return false;
    EliminateRoadData& road = (*EditPage().roads)[i];
    road.pathH.push_back(h);
    road.pathW.push_back(w);
    return true;
}

bool Editor::RoadExitsItem(int i, int h, int w) const {
    const EliminateRoadData* road = GetRoad(i);
    // The null test sits in the loop condition, so an invalid road simply contains no cell.
    for (std::size_t step = 0; road && step < road->pathH.size(); ++step)
        if (road->pathH[step] == h && road->pathW.at(step) == w)
            return true;
    return false;
}

bool Editor::IsOnRoad(int h, int w) const {
    for (int i = 0; i < RoadCount(); ++i)
        if (RoadExitsItem(i, h, w))
            return true;
    return false;
}

// Gives -1 for an invalid road as well as for one without cells; RemoveRoadItemAtTail depends on
// both.
int Editor::GetTailRaodItemH(int i) const {
    return GetRoad(i) && !GetRoad(i)->pathH.empty() ? GetRoad(i)->pathH.back() : -1;
}

int Editor::GetTailRaodItemW(int i) const {
    return GetRoad(i) && !GetRoad(i)->pathW.empty() ? GetRoad(i)->pathW.back() : -1;
}

void Editor::RemoveRoadItemAtTail(int i) {
    // Covers an invalid road and an empty one, where pop_back would be undefined. Row and column
    // are then removed together to keep the lists paired.
    if (GetTailRaodItemH(i) < 0 || GetTailRaodItemW(i) < 0)
        return;
    EliminateRoadData& road = (*EditPage().roads)[i];
    road.pathH.pop_back();
    road.pathW.pop_back();
}

void Editor::RemoveRoad(int removeSelectedIndex) {
    if (IsValidRoad(removeSelectedIndex))
        EditPage().roads->erase(EditPage().roads->begin() + removeSelectedIndex);
}

void Editor::AddHideData(int h, int w, std::vector<Kind> generateTypes) {
    Present(EditPage().hideDatas).push_back({h, w, std::move(generateTypes)});
}

// Acts as a switch: each call turns the wind on or off. Turning it off leaves the interval and
// directions as they are, but turning it on again resets them all, so changes made to them in
// between are lost.
void Editor::SetWindExist() {
    EliminateWindData& wind = EditPage().wind;
    wind.existWind = !wind.existWind;
    if (!wind.existWind)
        return;
    wind.timeInterval = DefaultWindSeconds;
    wind.H0.assign(EliminateConst::MAX_GRID_HEIGHT, {std::vector(EliminateConst::MAX_GRID_WIDTH, Direction::Down)});
    // Places without a cell keep Down from the line above; existing cells get wind against their
    // own direction.
    for (const auto [h, w] : Places())
        wind.H0[h].W[w] = Opposite(Cell(h, w).direction);
}

void Editor::SetCountDown(const std::optional<std::string>& countDownStr) {
    EditLevel().countDown = ParseAmount(countDownStr, "the number of moves", MostMoves);
}

void Editor::SetScore(int i, const std::optional<std::string>& scoreStr) {
    EditLevel().scores.at(i) = ParseAmount(scoreStr, "a star's score", HighestScore);
}

// A new target starts as one Match1, to be replaced through SetTarget. At the limit of three
// nothing is added and the result is false.
bool Editor::AddTarget() {
    if (TargetCount() >= MostTargets)
        return false;
    EditLevel().targets.push_back({Kind::Match1, 1});
    return true;
}

void Editor::SetTarget(int index, EliminateTargetData targetData) {
    // An index out of range is ignored, so the caller gets no sign that nothing was stored.
    if (index >= 0 && index < TargetCount())
        EditLevel().targets[index] = targetData;
}

void Editor::RemoveTarget() {
    if (TargetCount() > 0)
        EditLevel().targets.pop_back();
}

bool Editor::ExitsTarget(Kind kind) const {
    return std::ranges::count(levelData.targets, kind, &EliminateTargetData::targetType) > 0;
}

// Sets the grass target to the number of cells still to be covered. With 40 cells, 5 of them on
// roads and 10 others already grass, the count becomes 25. The number is not kept up to date by
// itself, so call this again after cells, grass or roads change. Without a grass target nothing
// happens.
void Editor::RefreshGrassTarget() {
    auto& targets = EditLevel().targets;
    const auto grass = std::ranges::find(targets, Kind::Grass, &EliminateTargetData::targetType);
    if (grass == targets.end())
        return;
    // Grass never spreads onto a road.
    grass->Count = static_cast<int>(std::ranges::count_if(Places(), [&](GridPlace p) {
        return GetNormalItemType(p.h, p.w, GetItemLayer(Kind::Grass)) != Kind::Grass && !IsOnRoad(p.h, p.w);
    }));
}

void Editor::SetGenerateData(int i, EliminateGenerateData generateData) {
    // An index out of range is ignored, as in SetTarget.
    if (i >= 0 && i < GenerateDataCount())
        EditLevel().generateDatas[i] = std::move(generateData);
}

void Editor::RemoveGenerateData(int removeSelectedIndex) {
    GetGenerateData(removeSelectedIndex);
    EditLevel().generateDatas.erase(levelData.generateDatas.begin() + removeSelectedIndex);
}

void Editor::RemoveTutoralWave() {
    if (TutoralWavesCount() > 0)
        EditLevel().tutoralData.waves.pop_back();
}

void Editor::AddTutoralWaveInteractGrid(int i, int h, int w) {
    // Choosing the same cell a second time takes it out again. The interactive cells and the shown
    // cells are separate lists, so toggling one leaves the other alone.
    TogglePlace(GetTutoralWave(i).interactGridsH, GetTutoralWave(i).interactGridsW, {h, w});
}

void Editor::AddTutoralWaveShowGrid(int i, int h, int w) {
    TogglePlace(GetTutoralWave(i).showGridsH, GetTutoralWave(i).showGridsW, {h, w});
}

void Editor::SetTutoralWaveInfoPos(int i, int h, int w) {
    GetTutoralWave(i).infoH = h;
    GetTutoralWave(i).infoW = w;
}

} // namespace EliminateModule
