#pragma once

#include "board/model/cells/EliminatePage.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"
#include "support/board/BoardTest.h"

#include <gmock/gmock.h>

namespace EliminateModule::test {

// For tests that call the model, the rules and the reactions themselves.
class StagedBoardTest : public BoardTest {
protected:
    using Layer = EliminateLayer;
    using Side = EliminateGridDirection;
    using Placings = std::vector<std::pair<GridPlace, std::string>>;

    // Builds the board and holds the driver still: nothing falls, matches or is reshuffled, but animations, flights
    // and reactions run.
    void Stage(const EliminateLevelData& level);
    void Stage(const Drawing& drawing, std::vector<EliminateTargetData> targets = LevelOptions().targets) {
        Stage(Still(drawing, std::move(targets)));
    }
    // Lets the driver go on, and settles.
    void Resume();
    // Replaces the items of a staged board, which is quicker than building another.
    static void Dress(const Drawing& drawing);

    // A level without spawners.
    static EliminateLevelData Still(const Drawing& drawing,
                                    std::vector<EliminateTargetData> targets = LevelOptions().targets);
    // A full board of rocks that break at one direct hit, with other things in some places.
    static Drawing Rocks(const Placings& others);
    // Where the rocks still stand ('o'), where the cell is empty ('.'), and where anything else is ('?').
    static Drawing Crater();
    static void AddWall(EliminateLevelData& level, GridPlace place, Side side);
    // Replaces whatever the level has in the parts' layer of these cells.
    static EliminateItemData& AddController(EliminateLevelData& level, Kind kind, Kind partKind,
                                            const std::vector<GridPlace>& parts);

    static EliminateRule& Rules() { return Driver().Rules(); }
    static EliminateReact& React() { return Driver().Reactions(); }
    static EliminatePage& Page() { return *Driver().CurrentPage(); }
    static int Left(Kind target) { return Driver().TargetCount(target); }
    static int Destroyed(Kind kind) {
        return Facade().InstantiateStatisticsData().GetItemEliminateCount(engine::ToInt(kind));
    }
    // The effects of that template that are showing.
    static int Showing(std::string_view effect);
    // Whatever a finished reaction has left locked, shining or flying, one thing to a line.
    static std::string Leftovers();
    // Gives every item its turn, as the end of a move does.
    static void EndTurn() { React().SpreadOneInteractionDoneEvent(); }
};

std::vector<GridPlace> PlacesOf(const GridList& grids);

} // namespace EliminateModule::test
