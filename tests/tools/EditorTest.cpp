/*
 * Drives the level editor without its screen: each test starts from the fresh level that the
 * fixture sets up, edits it through the editor's methods and reads the result from the editor or
 * from the flushed level. Edits reach the level cover when Flush is called, and Reload sends them
 * through the cover and back to show what a saved level keeps.
 */
#include "ToolsTest.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"

namespace EliminateModule::test {
namespace {

using namespace testing;
using enum EliminateItemType;
using Direction = EliminateGridDirection;
constexpr auto Middle = EliminateLayer::Middle;

class Editor : public ToolsTest {
protected:
    Editor() { editor.InitialLevelData(); }

    // The result refers into the editor's own cover, so it shows the state of this flush and not
    // of later edits.
    const EliminateLevelData& Flush() {
        editor.FlushCurrentSubLevelData();
        return editor.LevelCover()->subLevels.at(0);
    }
    void Reload() { editor.ReloadLevelData(Flush()); }

    EliminateLevelEditorLogicer editor{layers};
};

TEST_F(Editor, ARemovedCellLeavesAGapInItsNeighboursLinksAndFillsItOnReturn) {
    // Looks the cell up anew at each call. The list holds the columns of the three cells below
    // 5,4, with -1 keeping the place of a removed one.
    const auto linksAbove = [&] { return editor.GetGridData(5, 4)->nextGridsW[Index(Direction::Down)].nexts; };
    editor.SetNormalItem(4, 3, Match1);
    editor.SetGridDataNull(4, 3);
    EXPECT_THAT(linksAbove(), ElementsAre(-1, 4, 5));
    EXPECT_EQ(editor.NormalItemCounts()[0], 0);
    editor.NewOneGrid(4, 3);
    EXPECT_THAT(linksAbove(), ElementsAre(3, 4, 5));
    // Its neighbours link to the new cell again, but it has no downward link of its own yet.
    EXPECT_FALSE(editor.IsGridExisFallDirection(4, 3, Direction::Down));
    EXPECT_FALSE(editor.IsGridExisFallDirection(3, 3, Direction::Up));
}

TEST_F(Editor, ThePaletteFollowsWhatIsPlacedChangedAndRemoved) {
    EXPECT_EQ(std::set(editor.normalItemTypes.begin(), editor.normalItemTypes.end()).size(), 177u);
    EXPECT_EQ(editor.NormalItems().at(editor.AddNewNormalItems()).itemType, Match6);

    // Setting the same palette entry twice on a cell takes it off again: 2,2 ends up empty, and
    // the count is 1.
    editor.SetNormalItemOrNone(1, 1, 0, -1);
    editor.SetNormalItemOrNone(2, 2, 0, -1);
    editor.SetNormalItemOrNone(2, 2, 0, -1);
    EXPECT_EQ(editor.NormalItemCounts()[0], 1);
    // Giving a palette entry another kind clears the items placed from it, so 1,1 becomes empty.
    editor.SetNormalItemType(Bomb1, 0);
    EXPECT_TRUE(editor.IsGridLayerEmptyOrNull(1, 1, Middle));

    // Grass and Match2 lie on different layers and share the cell, so removing the second entry
    // leaves the grass.
    editor.SetNormalItem(3, 3, Grass);
    editor.SetNormalItem(3, 3, Match2);
    editor.RemoveNormalItem(1);
    EXPECT_THAT(KindsAt(Flush(), 3, 3), ElementsAre(Grass));
    EXPECT_THROW(editor.GetItemLayer(Hat), std::exception);
}

TEST_F(Editor, ACollectorTakesFourCells) {
    editor.SetNormalItem(4, 4, Collector);
    const EliminateLayer layer = editor.GetItemLayer(Collector);
    EXPECT_TRUE(editor.IsMoreGridItemToken(3, 5, layer));
    EXPECT_TRUE(editor.CanPutCollectorDown(6, 6, layer));
    // A collector covers its cell, the one to the right and the two below those. From 0,0 it would
    // leave the board at the bottom and from 4,8 at the right; from 5,3 or 3,5 it would overlap
    // the one at 4,4.
    for (const auto& [h, w] : {std::pair{0, 0}, {4, 8}, {5, 3}, {3, 5}})
        EXPECT_FALSE(editor.CanPutCollectorDown(h, w, layer)) << h << "," << w;

    // This cell belongs to the collector at 4,4, so the level can't be flushed until it is back.
    editor.SetGridDataNull(3, 5);
    EXPECT_THAT([&] { Flush(); }, ThrowsMessage<std::exception>(HasSubstr("Collector at row 4, column 4")));
    editor.NewOneGrid(3, 5);
    EXPECT_THAT(Flush().pages[0].itemControllers.at(0).itemListeners, SizeIs(4));
}

TEST_F(Editor, ALoadedTrainMovesWithItsPath) {
    const EliminateLayer layer = editor.GetItemLayer(Train);
    editor.SetNormalItemType(Train, editor.AddNewNormalItems());
    ASSERT_EQ(editor.GetNormalItemType(0, 1, layer), Train);
    // The path is listed from its far end: 2,1 comes first and holds the target, then 1,1 on the
    // way there. These cells stay when the train moves to 1,0.
    editor.GetItemData(0, 1, layer).pathH = {2, 1};
    editor.GetItemData(0, 1, layer).pathW = {1, 1};
    Reload();

    editor.SetNormalItemAsTrain(1, 0, 0);
    const EliminateLevelData& level = Flush();
    EXPECT_THAT(KindsAt(level, 0, 1), IsEmpty());
    EXPECT_THAT(KindsAt(level, 1, 0), ElementsAre(Train));
    EXPECT_THAT(KindsAt(level, 1, 1), ElementsAre(PlaceHolder));
    EXPECT_THAT(KindsAt(level, 2, 1), ElementsAre(TrainTarget));
}

TEST_F(Editor, AFloodFillPutsNoColourBesideItself) {
    editor.FloodSetEmptyGrids();
    for (const auto [h, w] : editor.Places()) {
        const EliminateItemType kind = editor.GetNormalItemType(h, w, Middle);
        EXPECT_TRUE(IsColour(kind));
        // Looking up and to the right covers each pair of neighbours once. Past the edge, the
        // editor must report something other than this colour.
        EXPECT_NE(kind, editor.GetNormalItemType(h + 1, w, Middle));
        EXPECT_NE(kind, editor.GetNormalItemType(h, w + 1, Middle));
    }
}

TEST_F(Editor, SpawnersThatDifferOnlyInTheirCapsStayApartAfterALoad) {
    editor.SetSpawner(0);
    editor.GetSpawner(1).sameTimeThresholds[0] = 3;
    // 8,8 changes to the second spawner, while 8,0 already has the first, so the click removes it
    // there.
    editor.SetClickedSpawnOrNull(8, 8, 1);
    editor.SetClickedSpawnOrNull(8, 0, 0);
    Reload();
    EXPECT_EQ(editor.SpawnerCount(), 2);
    EXPECT_EQ(editor.GetSpawnerDirectionIndex(8, 0, Direction::Down), -1);

    // Cells share a spawner by its index: the new rate shows at 8,5, and removing the second
    // spawner leaves 8,8 without one.
    editor.GetSpawner(0).rates[0] = 9;
    editor.RemoveSpawner(1);
    EXPECT_TRUE(editor.IsInvalidSpawner(1));
    EXPECT_EQ(CellAt(Flush(), 8, 5).spawners[Index(Direction::Down)]->rates[0], 9);
    EXPECT_EQ(CellAt(Flush(), 8, 8).spawners[Index(Direction::Down)]->direction, Direction::None);
}

TEST_F(Editor, ALevelWritesAMagicChargeOnlyOnceItHasOne) {
    const auto chargeField = [&] {
        const std::string text = EliminateLevelData::ToLevelString(Flush());
        // The charge is the last field, so the text after the final underscore is empty for a
        // level without one.
        return text.substr(text.rfind('_') + 1);
    };
    EXPECT_EQ(chargeField(), "");
    Reload();
    editor.SetMagicChargeData({200, {Exchange}, 100});
    EXPECT_EQ(chargeField(), "200=11=100");
}

TEST_F(Editor, APortalWhoseCellIsGoneIsNowhere) {
    editor.AddPortal();
    EXPECT_EQ(editor.GetPortalDataAndCoord(0).inh, 8);
    editor.SetGridDataNull(8, 0);
    EXPECT_EQ(editor.GetPortalDataAndCoord(0).inh, -1);
    editor.RemovePortal(0);
    EXPECT_FALSE(editor.IsValidPortal(0));
}

TEST_F(Editor, LevelWideEditsClampToggleAndRefuse) {
    // Moves are kept within 1 to 300, and a text without a number counts as the lowest.
    for (const auto& [text, moves] : {std::pair{"", 1}, {"500", 300}, {"0", 1}}) {
        editor.SetCountDown(text);
        EXPECT_EQ(editor.levelData.countDown, moves);
    }
    EXPECT_TRUE(editor.AddTarget() && editor.AddTarget() && !editor.AddTarget());

    editor.AddRoad();
    EXPECT_TRUE(editor.AddRoadItemAtTail(0, 0, 0) && editor.AddRoadItemAtTail(0, 0, 1) &&
                !editor.AddRoadItemAtTail(0, 0, 0));
    editor.RemoveRoadItemAtTail(0);
    editor.SetNormalItem(4, 4, Grass);
    editor.SetTarget(0, {Grass, 0});
    editor.RefreshGrassTarget();
    EXPECT_EQ(editor.GetTarget(0).Count, 79);

    editor.AddTutoralWave();
    // Adding a cell a second time removes it, so 1, 2, 1 leaves just 2.
    for (const int w : {1, 2, 1})
        editor.AddTutoralWaveInteractGrid(0, 0, w);
    EXPECT_THAT(editor.GetTutoralWave(0).interactGridsW, ElementsAre(2));

    editor.SetGridDirection(1, 1, Direction::Left);
    editor.SetWindExist();
    // A new wind blows against the direction in which the cell falls.
    EXPECT_EQ(editor.GetWindDirection(1, 1), Direction::Right);
}

} // namespace
} // namespace EliminateModule::test
