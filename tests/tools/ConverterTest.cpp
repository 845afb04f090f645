/*
 * Checks how level sources, written as bracketed sections, become levels. The SourceReader tests
 * call the text readers directly, while the Converter tests build whole levels through Build and
 * TryBuild or write files with LevelCommands::Convert. EverySection supplies one broad level to
 * two of them, first to compare it with its drawing and then to send it through the editor and
 * back. An expected error is announced with ExpectError before the call that raises it.
 */
#include "ToolsTest.h"
#include "tools/LevelCommands.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"
#include "tools/source/LevelConvertUtil.h"

namespace EliminateModule::test {
namespace {

using namespace LevelConversion;
using namespace testing;
using engine::Files::ReadText;
using engine::Files::WriteText;
using enum EliminateItemType;
using Direction = EliminateGridDirection;

TEST(SourceReader, FindsTheActiveCopyOfAKey) {
    // A key's text stands between two equal tags, and an opening [-k] turns that copy off. In the
    // second case b is therefore passed over and a is found. An active but empty copy gives "",
    // which differs from finding no active copy at all. An unclosed tag and a longer key such as
    // k_egg don't count.
    const std::pair<const char*, Text> cases[] = {
        {"[k]a[k][-k]b[k]", "a"}, {"[-k]b[k] [k]a[k]", "a"}, {"[k][k]", ""}, {"[-k]b[k]", {}}, {"[k]a", {}},
        {"[k_egg]a[k_egg]", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ConfigReader::ReadKey(text, "k"), value) << text;
    EXPECT_FALSE(ConfigReader::ReadKeyForce("[k]a[k][-k]b[k]", "k"));
    EXPECT_TRUE(ConfigReader::ReadKeyBool("[k]true[k]", "k"));
}

TEST(SourceReader, ReadsDrawingsFromTheBottomAndTheOtherLayoutsFromTheTop) {
    using namespace ConfigReader;
    // The last line becomes row 0. The blank line above it fills row 1 with "0", and "1 é" becomes
    // row 2, where the space is an empty cell and é is one cell despite its two bytes. "xx" would
    // be a fourth row and is dropped.
    EXPECT_EQ(ParseMatrix("\nxx\n1 é\r\n\n 2\n", 3, 3, "", "0"),
              (TextMatrix{{"2", "0", "0"}, {"0", "0", "0"}, {"1", "", "é"}}));
    // An empty item between two commas stays empty; the filler is used just for the column missing
    // at the end.
    EXPECT_EQ(ParseMatrix("0, 1,,5", 2, 5, ",", "*")[0], (std::vector<std::string>{"0", "1", "", "5", "*"}));
    // Blank lines vanish and a word such as x is passed over, but an empty item ends its row, so
    // "8,,9" gives 8 alone.
    EXPECT_EQ(LevelConvertUtil::ParseCommaIntMatrix("3,4\n\n5 , 6 ,x,7\n8,,9"),
              (std::vector<std::vector<int>>{{3, 4}, {5, 6, 7}, {8}}));

    EXPECT_THAT(ParseMatrix("1 x]\r\n2"), ElementsAre(1, 0, 2));
    // Three rows of two columns: the 3 lies beyond the width and is dropped, the 4 is followed by
    // a filling 0, and the missing row goes in front of the others.
    EXPECT_THAT(ParseIntMatrix("123\n4", 3, 2), ElementsAre(0, 0, 1, 2, 4, 0));
    EXPECT_THAT(ParseMatrixString("a, b\r\nc"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(ParseMatrixString("x\na,b,c", 1, 2), ElementsAre("a", "b"));
    EXPECT_THAT(ParseMatrixStringV2("a,\r\nb"), ElementsAre("a", "", "b"));
    EXPECT_EQ(ParseMatrixStringV3("7,8\n9", 2), (TextMatrix{{"7", "0"}, {"9", "0"}}));
    EXPECT_EQ(ParseMatrixIntV3("9", 1), (TextMatrix{{"0"}}));

    const engine::test::TempFolder folder;
    // The reader is given the Data folder but finds the hide text in Screens beside it, under the
    // level's number padded to three digits, and drops the byte order mark. ReadConfig finds
    // nothing, as the folder holds no other file.
    WriteText(folder / "Screens/level_001_007.hide.txt", "\xEF\xBB\xBFhidden");
    EXPECT_EQ(ReadHideConfig(folder / "Data", 7), "hidden");
    EXPECT_FALSE(ReadConfig(folder / "Data", 7));
}

class Converter : public ToolsTest {
protected:
    // The hide text has to lie beside the source path before the build starts. value() throws if
    // the build gave no level, so a test can't go on with an empty one.
    BuiltLevel EverySection() {
        WriteText(sourcePath + ".hide", "[screen][symbol]A,a,2[symbol][tool]0,0,4,4[tool][screen]");
        return TryBuild(ReadText(engine::test::SourceFolder() + "/tests/tools/every_section.txt")).value();
    }
};

TEST_F(Converter, APlainSourceGetsTheDefaults) {
    const EliminateLevelData level = Build({});
    EXPECT_EQ(level.pages[0].grids.size(), 81u);
    EXPECT_EQ(level.countDown, 20);
    EXPECT_THAT(level.scores, ElementsAre(10000, 18000, 22000));
    ASSERT_TRUE(level.magicChargeData);
    EXPECT_EQ(level.magicChargeData->magicChargeNeed, 200);
    EXPECT_THAT(level.magicChargeData->magicChargeTools, ElementsAre(Exchange));
    // Rows count from the bottom, so row 8 is the top one. There the spawners get five rates of
    // 200, while the other rows get an empty list.
    for (const EliminateGridData& cell : level.pages[0].grids)
        EXPECT_EQ(cell.spawners[Index(Direction::Down)]->rates, std::vector(cell.hIndex == 8 ? 5 : 0, 200));
    // Straight down and slanted to the right; at the left edge the slanted cell on the other side
    // doesn't exist.
    EXPECT_THAT(CellAt(level, 1, 0).NextPlaces(Direction::Down), ElementsAre(GridPlace{0, 0}, GridPlace{0, 1}));
}

TEST_F(Converter, EverySectionComesOutAsDrawn) {
    const BuiltLevel built = EverySection();
    const EliminateLevelData& level = built.cover.subLevels.at(0);
    const EliminatePageData& page = level.pages[0];

    // Row, column and the kinds in the order that KindsAt lists them: grass and under-ice before
    // the item, lockers, oil and cover ice after it.
    const std::tuple<int, int, std::vector<EliminateItemType>> cells[] = {
        {0, 0, {Random}},
        {1, 0, {Grass, Random}},
        {3, 0, {Bomb3}},
        {0, 3, {ObstacleTwo}},
        {0, 6, {Generator3}},
        {0, 8, {HardStone2}},
        {1, 8, {MoveStaticStone3}},
        {2, 1, {Random, Locker1, Oil2}},
        {2, 2, {Random, CoverIce1}},
        {2, 6, {UnderIce, Random}},
        {1, 5, {Random}},
        {3, 7, {BigCake}},
    };
    for (const auto& [h, w, kinds] : cells)
        EXPECT_EQ(KindsAt(level, h, w), kinds) << h << "," << w;
    // The full 81 cells less the two holes, at 8,0 and 0,4.
    EXPECT_EQ(page.grids.size(), 79u);
    EXPECT_EQ(CellAt(level, 0, 7).items[0].customLife, 3);
    EXPECT_THAT(CellAt(level, 4, 4).items[0].randomItemTypes, AllOf(SizeIs(5), Contains(CountdownBomb2_30)));

    ASSERT_EQ(page.itemControllers.size(), 2u);
    EXPECT_EQ(page.itemControllers[0].controllerType, Letter2x1);
    EXPECT_THAT(page.itemControllers[0].itemListeners,
                AllOf(SizeIs(2), Each(Field(&EliminateItemData::itemType, UnderIce1))));
    EXPECT_EQ(page.itemControllers[1].itemListeners.at(3).gridW, 8);

    EXPECT_EQ(CellAt(level, 5, 6).portal->outterGridH, 2);
    EXPECT_EQ(CellAt(level, 8, 1).portal->direction, Direction::None);
    // A clapboard names the neighbour on its far side: left of 3,5 is column 4, and above 4,7 is
    // row 5.
    EXPECT_EQ(CellAt(level, 3, 5).clapBoards[Index(Direction::Left)].nextGridW, 4);
    EXPECT_EQ(CellAt(level, 4, 7).clapBoards[Index(Direction::Up)].nextGridH, 5);
    EXPECT_THAT(page.Roads()[0].pathW, ElementsAre(0, 1, 2));
    // Compares two truths for each cell, so that 1,4 must have exit types and no other cell may.
    // It is the lowest cell of its column, because 0,4 is a hole.
    for (const EliminateGridData& cell : page.grids)
        EXPECT_EQ(cell.exits[Index(Direction::Down)]->outTypes.empty(), (cell.Place() != GridPlace{1, 4}));

    EXPECT_EQ(TargetsOf(level), "DoughNut 1;Letter 1;Grass 75;");
    EXPECT_THAT(level.scores, ElementsAre(1, 18000, 99999));
    EXPECT_THAT(level.magicChargeData.value().magicChargeTools, ElementsAre(Bomb3));
    // With the hole at 8,0, the top cell of column 0 is 7,0, and the spawner sits there.
    EXPECT_THAT(CellAt(level, 7, 0).spawners[Index(Direction::Down)]->rates,
                ElementsAre(200, 200, 200, 200, 200, 20, 20, 20, 20, 20, 2000));
    ASSERT_EQ(level.generateDatas.size(), 13u);
    EXPECT_THAT(level.generateDatas[1].samePlaceRates, ElementsAre(1000));

    std::vector<std::size_t> hiddenKinds;
    for (const EliminateHideData& hidden : page.HideDatas())
        hiddenKinds.push_back(hidden.generateTypes.size());
    EXPECT_THAT(hiddenKinds, ElementsAre(1, 1, 1, 1, 5));

    const TutoralWave& lesson = level.tutoralData.waves.at(0);
    EXPECT_THAT(lesson.interactGridsH, ElementsAre(6, 7));
    EXPECT_EQ(std::tie(lesson.info, lesson.imageInfo, lesson.infoH), std::tuple("tutoralword3", "dialog", 4));
    // Compared as a whole, so a further warning would fail the test too. The lines say that level
    // 3 has a tutorial and that it contains the problematic item MoveStone4.
    EXPECT_EQ(built.report, "level:3, 有引导\nlevel:3, 存在有问题元素MoveStone4\n");
}

TEST_F(Converter, ALevelSurvivesWritingReadingLoadingAndFlushing) {
    const std::string text = EliminateLevelCoverData::ToCoverString(EverySection().cover);
    EliminateLevelEditorLogicer editor(layers);
    editor.SetLevelCover(EliminateLevelCoverData::ToCoverData(text).value());
    editor.ReloadLevelData(editor.LevelCover()->subLevels[0]);
    editor.FlushCurrentSubLevelData();
    // A second flush without an edit in between must change nothing, or repeated saving would
    // alter the level.
    editor.FlushCurrentSubLevelData();
    EXPECT_EQ(EliminateLevelCoverData::ToCoverString(*editor.LevelCover()), text);
    EXPECT_THROW(editor.SetNormalItem(1, 1, Match1), std::exception);
}

TEST_F(Converter, RatesRoundHalvesToEvenAndUnusedColoursWeighNothing) {
    const EliminateLevelData level =
        Build({.rest = "[radio][radio_color_0]6[radio_color_0][radio_color_1]16[radio_color_1]"
                       "[radio_color_2]80[radio_color_2][radio_color_5]1[radio_color_5]"
                       "[radio_tool_4]2000000000[radio_tool_4][radio]"});
    // A rate is 1000 divided by the source's number: 1000/6 rounds to 167, while 1000/16 = 62.5
    // and 1000/80 = 12.5 go to the even 62 and 12. The two billion rounds to 0. Colour 5 would get
    // 1000, but it is a sixth colour in a level of five.
    EXPECT_THAT(CellAt(level, 8, 0).spawners[Index(Direction::Down)]->rates,
                ElementsAre(167, 62, 12, 0, 0, 0, 0, 0, 0));
}

TEST_F(Converter, CountedTargetsCountTheBoardUnlessDisabled) {
    // Oil counts cells, so 11122 gives 5 and not the sum 7, while the firefly row gives 203 from
    // just seven cells. The lock is drawn but missing from the targets, because its key opens with
    // a minus.
    EXPECT_EQ(TargetsOf(Build({.screen = "[oil]11122[oil][lock]1[lock][firefly]000003M[firefly]",
                               .target = "[target_oil_auto][target_oil_auto][-target_lock_auto][target_lock_auto]"
                                         "[target_firefly_auto][target_firefly_auto]"})),
              "Oil1 5;FireFly 203;");
}

TEST_F(Converter, AFaultNamesTheFileAndLeavesTheOldLevelAlone) {
    // Some of these texts stop in the middle of the message, as "[G at 0,0" does, so ExpectError
    // has to accept a part of it.
    const std::pair<SourceText, const char*> faults[] = {
        {{.config = "[row_count][row_count]"}, "\"row_count\" is missing"},
        {{.config = "[moves_total]many[moves_total]"}, "the number of moves is not a whole number"},
        {{.config = "[color_count]7[color_count]"}, "\"color_count\" must be 1 to 6"},
        {{.config = "[magic_charge_tool]8[magic_charge_tool]"},
         "Level[3]还没有处理symbol[magic_charge_tool]中的code[8]"},
        {{.target = ""}, "Level[3]还没有处理symbol[target]中的code[没有目标！]"},
        {{"[jelly]1[jelly]", "[target_s0]1[target_s0][target_s1]1[target_s1][target_s2]1[target_s2]"},
         "Level[3]还没有处理symbol[target]中的code[目标数量超过3个啦]"},
        {{"[timer]12[timer]"}, "Level[3]还没有处理symbol[timer]中的code[12]"},
        {{"[symbol]G[symbol]"}, "Level[3]还没有处理symbol[symbol]中的code[G at 0,0"},
        {{"[from]1,1,2,2\n3,3,2,2[from]"}, "Level[3]还没有处理symbol[from]"},
        {{"[road]20,20,30,30[road]"}, "Level[3]还没有处理symbol[road]"},
        {{"[map][map]"}, "the level has no cell"},
        {{"[new]9,9[new]"}, "no cell has a spawner"},
        {{"[map]1\n0[map]", "[target_s12]1[target_s12]"}, "no exit takes the target DoughNut"},
    };
    // Planted before the loop, so one look after it is enough: a write by any of the faulty
    // sources would have replaced this text.
    WriteText(folder / "out/3.txt", "old");
    for (const auto& [source, message] : faults) {
        ExpectError(sourcePath + ": " + message);
        WriteText(sourcePath, source.Text());
        EXPECT_FALSE(LevelCommands::Convert({sourcePath}, folder / "out", "")) << message;
    }
    EXPECT_EQ(ReadText(folder / "out/3.txt"), "old");
}

TEST_F(Converter, ExtrasAddWhatASourceCannotSay) {
    // The source has no target, which is a fault on its own; the Linker target among the extras
    // makes it buildable.
    const BuiltLevel built = TryBuild(SourceText{.target = ""}.Text(), R"({
        "hard": true, "fall": "Left", "wind": {"fall": "Right", "seconds": 4}, "targets": {"Linker": 2},
        "items": [{"kind": "Linker", "at": [[0, 0, 0, 1]]}, {"kind": "Linker", "at": [[2, 2]]},
                  {"kind": "Train", "at": [[5, 5]], "path": [[5, 4, 5, 2]]},
                  {"kind": "Collector", "at": [[8, 0]], "collects": {"Match2": 9}}],
        "spawners": [{"at": [[0, 8, 8, 8]], "direction": "Left", "drops": {"Match1": 5, "Ghost": 1}, "atMost": {"Ghost": 2}}],
        "tutorial": [{"text": "a", "booster": "Hammer"}, {"touch": [[4, 4]]}],
        "variants": [{"plays": [3, 4], "moves": 25}]})")
                                 .value();

    // Play 1 gets the main level with its 20 moves and play 4 the variant with 25. The other
    // checks are the same for both, so a variant must carry the remaining extras as well.
    for (const auto& [play, moves] : {std::pair{1, 20}, {4, 25}}) {
        const EliminateLevelData& level = built.cover.SubLevelFor(play);
        EXPECT_EQ(level.countDown, moves);
        // Four numbers in "at" span an area, so 0,0 to 0,1 gives the first Linker two cells, and
        // two numbers name a single cell.
        EXPECT_THAT(level.pages[0].itemControllers, ElementsAre(Field(&EliminateItemData::itemListeners, SizeIs(2)),
                                                                Field(&EliminateItemData::itemListeners, SizeIs(1)),
                                                                Field(&EliminateItemData::itemType, Collector)));
        EXPECT_THAT(KindsAt(level, 5, 2), Contains(TrainTarget));
        const EliminateGridData& corner = CellAt(level, 8, 8);
        // At the top edge a fall to the left leads straight on or slanting down, two cells in all,
        // and a cell in the middle has three. Links exist for the fall and for the wind to the
        // right, but none lead down.
        EXPECT_THAT(corner.NextPlaces(Direction::Left), SizeIs(2));
        EXPECT_THAT(corner.NextPlaces(Direction::Down), IsEmpty());
        EXPECT_THAT(CellAt(level, 4, 4).NextPlaces(Direction::Right), SizeIs(3));
        // The caps follow the order of the drops: -1 means that Match1 has none, and Ghost has 2.
        EXPECT_THAT(corner.spawners[Index(Direction::Left)]->sameTimeThresholds, ElementsAre(-1, 2));
        // A plain source gives this top cell a spawner that drops down; the one from the extras
        // takes its place.
        EXPECT_EQ(corner.spawners[Index(Direction::Down)]->direction, Direction::None);
        EXPECT_EQ(level.tutoralData.waves.size(), 2u);
    }
    EXPECT_EQ(engine::Json::Parse(LevelTableText({built})).Dump(),
              R"([{"ID":3,"Type":1,"OneStar":10000,"TwoStars":18000,"ThreeStars":22000}])");

    // The error gives the path of the field inside the extras, and it is raised even though the
    // item is placed nowhere.
    ExpectError("level-003.json: items[0].life: unknown field");
    EXPECT_FALSE(TryBuild(SourceText().Text(), R"({"items": [{"kind": "FireFly", "at": [], "life": 1}]})"));
}

} // namespace
} // namespace EliminateModule::test
