#pragma once

#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "support/EngineTest.h"
#include "support/board/BoardInput.h"
#include "support/board/ContentResources.h"
#include "support/board/DrawnLevel.h"

namespace EliminateModule::test {

using namespace engine::test;

// Sets the board up in the running application, with a main camera, and waits for its preload.
void SetUpBoard(IResourcesManager& resources);

// A test that plays a board through the facade, with the shipped templates and real touch input:
//
//     Start({"2 1 3",
//            "1 2 1"}, {.spawners = false});
//     Swap({1, 1}, {0, 1});
//     EXPECT_EQ(Picture(), (Drawing{". . .", "2 2 3"}));
//
// A board without a move is reshuffled, or lost a second later.
class BoardTest : public EngineTest {
protected:
    using Kind = EliminateItemType;

    BoardTest();
    ~BoardTest() override { Shutdown(); }

    // These close the level before, load, skip the target prompt, and wait until the board is at rest.
    void Start(const Drawing& drawing, const LevelOptions& options = {}) { Start(DrawLevel(drawing, options)); }
    void Start(const EliminateLevelData& level);
    // Only loads, and gives the outcome. Nothing has moved yet, and the prompt is showing.
    LoadingState Load(const EliminateLevelData& level);
    void SkipPrompt();

    // Steps until the board is at rest or won. The test fails if that takes a minute of game time.
    void Settle();
    // These settle afterwards; `DragCell` and the other gestures don't.
    void Swap(GridPlace from, GridPlace to);
    void Fire(GridPlace special);
    void UseBooster(PropType booster, GridPlace place);

    static Eliminate& Facade() { return Eliminate::instance(); }
    static EliminateManager& Driver() { return *Facade().Manager(); }
    static EliminateGamingUI& Hud() { return Driver().GamingUI(); }
    static GridHandle Cell(GridPlace place) { return Driver().GetCurrentGrids().At(place); }
    static ItemHandle Item(GridPlace place, EliminateLayer layer = EliminateLayer::Middle);
    // `None` for an empty slot.
    static Kind KindAt(GridPlace place, EliminateLayer layer = EliminateLayer::Middle);
    // The board as a drawing, with single spaces and each cell's items from the bottom.
    static Drawing Picture();
    static int Moves() { return Hud().InteractionCountDown(); }
    static int Score() { return Facade().InstantiateStatisticsData().GetTotalScore(); }
    // The first object of that name under the driver, such as a part of the HUD; throws when there is none.
    static engine::Object& Find(std::string_view name);

    ContentResources resources;
    // What the next level starts with. On level 900 all boosters are unlocked.
    EliminateLevelSetupInfo setup{.Level = 900, .OneStarScore = 1000, .TwoStarScore = 2000, .ThreeStarScore = 3000};
    // The events since the level was loaded.
    std::vector<EliminateStatisticsData> wins;
    std::vector<EliminateLoseInfo> losses;
};

} // namespace EliminateModule::test
