/*
 * Brings up the board inside the headless application, loads a level through the facade, and plays
 * it with real gestures. Loading reports through callbacks, so frames are stepped until the answer
 * arrives. A move is a gesture followed by Settle, after which the board can be read without
 * catching a piece halfway. Wins and losses are gathered by handlers as the frames run.
 */
#include "support/board/BoardTest.h"

#include "board/presentation/hud/EliminateCoverUI.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"

namespace EliminateModule::test {

using namespace engine;

void SetUpBoard(IResourcesManager& resources) {
    const auto camera = Object::Create("Main Camera")->Add<Camera>();
    camera->SetMain(true);
    camera->SetClearColor(Color{0, 0, 0, 1});
    // The callback shares ownership of the flag, so a call that comes after this function has
    // thrown still has somewhere to write.
    const auto isReady = std::make_shared<bool>();
    Eliminate::instance().InitialEliminate(resources, [isReady](float, bool isDone) { *isReady = isDone; });
    if (!StepUntil([&] { return *isReady; }))
        throw Error("the board's preload did not finish");
}

// The handlers hold `this` and the board was handed `resources`, so the application has to end
// while these members still exist. The destructor's Shutdown sees to that.
BoardTest::BoardTest() {
    SetUpBoard(resources);
    Facade().AddGameWinnedEvent([this](int, const EliminateStatisticsData& result) { wins.push_back(result); });
    Facade().AddGameLosedEvent([this](const EliminateLoseInfo& loss) { losses.push_back(loss); });
}

LoadingState BoardTest::Load(const EliminateLevelData& level) {
    InstallLevel(setup.Level, level);
    wins.clear();
    losses.clear();
    const auto state = std::make_shared<LoadingState>(LoadingState::LOADING);
    Facade().Retry(setup, {}, [state](const EliminateGameLoadInfo& info) { *state = info.LoadingState(); });
    // When the wait runs out, the test is marked as failed and LOADING is returned, which Start
    // turns into an exception.
    EXPECT_TRUE(StepUntil([&] { return *state != LoadingState::LOADING; }));
    return *state;
}

void BoardTest::SkipPrompt() {
    Driver().UiCover()->SkipTargetsPromptAnimation();
}

void BoardTest::Start(const EliminateLevelData& level) {
    if (const auto state = Load(level); state != LoadingState::OK)
        throw Error("the level did not load: {}", EnumName(state));
    SkipPrompt();
    Settle();
}

void BoardTest::Settle() {
    // Two frames pass before the first question, so a board that needs a frame to react to a
    // gesture isn't taken for one at rest.
    StepFrames(2);
    if (!StepUntil([] { return !Driver().IsPlaying() || Driver().IsAtRest() || Driver().IsInWinState(); }, 60))
        ADD_FAILURE() << "the board is still busy after a minute:\n"
                      << Join(Picture(), "\n") << "\n"
                      << FindFaultsOfBoard();
}

void BoardTest::Swap(GridPlace from, GridPlace to) {
    DragCell(from, to);
    Settle();
}

void BoardTest::Fire(GridPlace special) {
    DoubleTapCell(special);
    Settle();
}

void BoardTest::UseBooster(PropType booster, GridPlace place) {
    TapBooster(booster);
    TapCell(place);
    Settle();
}

ItemHandle BoardTest::Item(GridPlace place, EliminateLayer layer) {
    return Cell(place)->GetItemInLayer(layer);
}

EliminateItemType BoardTest::KindAt(GridPlace place, EliminateLayer layer) {
    const auto item = Item(place, layer);
    return item ? item->GetItemType() : Kind::None;
}

Drawing BoardTest::Picture() {
    GridPlace last;
    for (const auto& grid : Driver().GetCurrentGrids())
        last = {std::max(last.h, grid->hIndex), std::max(last.w, grid->wIndex)};
    const auto wordsOf = [](GridHandle grid) -> std::string {
        if (!grid)
            return "#";
        std::vector<std::string> words;
        for (const auto& item : grid->GetAllItems())
            if (item)
                words.push_back(WordOf(item->GetItemType()));
        return words.empty() ? "." : Join(words, "+");
    };

    Drawing drawing;
    // Row 0 is the last string, so rows are written from the highest h down. With `last` at {1, 2}
    // the first string is h = 1, and each string has three words.
    for (int h = last.h; h >= 0; --h) {
        std::vector<std::string> row;
        for (int w = 0; w <= last.w; ++w)
            row.push_back(wordsOf(Cell({h, w})));
        drawing.push_back(Join(row, " "));
    }
    return drawing;
}

Object& BoardTest::Find(std::string_view name) {
    const auto found = Driver().Owner().FindDescendant(name);
    if (!found)
        throw Error("the board has no object \"{}\"", name);
    return *found;
}

} // namespace EliminateModule::test
