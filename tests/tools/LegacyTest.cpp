/*
 * Checks the conversion of older JSON levels into the current text format, through
 * LevelCommands::FromJson for whole folders and through the JSON twins of the data types for
 * single values. The folder tests compare written files, and the twin test takes a level to JSON
 * form and back.
 */
#include "ToolsTest.h"
#include "tools/LevelCommands.h"
#include "tools/legacy/LegacyJson.h"

namespace EliminateModule::test {
namespace {

using namespace testing;
using engine::Files::ReadText;
using engine::Files::WriteText;
using enum EliminateItemType;

using OlderLevels = ToolsTest;

TEST_F(OlderLevels, ConvertWithTheTwinsDefaults) {
    ASSERT_TRUE(LevelCommands::FromJson(engine::test::SourceFolder() + "/tests/tools", folder.Path()));
    // The samples folder also holds every_section.txt, which must not be taken for a level.
    EXPECT_THAT(engine::Files::List(folder.Path()), ElementsAre("7.txt"));
    const EliminateLevelData level = EliminateLevelCoverData::ToCoverData(ReadText(folder / "7.txt"))->subLevels.at(0);
    EXPECT_THAT(KindsAt(level, 0, 0), ElementsAre(Match1));
    EXPECT_THAT(CellAt(level, 0, 0).spawners[1]->sameTimeThresholds, ElementsAre(-1, -1));
    EXPECT_THAT(level.pages[0].itemControllers.at(0).itemListeners,
                AllOf(SizeIs(2), Each(Field(&EliminateItemData::itemType, UnderIce1))));
    // The text up to the first '*' is the first variant. Its last field is the magic charge, so a
    // closing underscore means that there is none.
    const std::string subLevel = ReadText(folder / "7.txt").substr(0, ReadText(folder / "7.txt").find('*'));
    EXPECT_TRUE(subLevel.ends_with("_")) << "an older level has no magic charge: " << subLevel;
}

TEST_F(OlderLevels, ATwinKeepsAllThatItHasKeysFor) {
    EliminateLevelData level =
        TryBuild(ReadText(engine::test::SourceFolder() + "/tests/tools/every_section.txt"))->cover.subLevels[0];
    // Made from the full level before the lines below empty it, so this conversion has to drop the
    // same things by itself.
    const EliminateLevelData back = EliminateLevelJsonData::ToEliminateLevelJsonData(level).ToEliminateLevelData();

    const EliminateRoadData road = level.pages[0].Roads()[0];
    const EliminateRoadJsonData roadTwin = EliminateRoadJsonData::toEliminateRoadJsonData(road);
    EXPECT_EQ(roadTwin.document.json.Dump(), engine::Json::Parse(R"({"ph": [0, 0, 0], "pw": [0, 1, 2]})").Dump());
    EXPECT_EQ(roadTwin.ToEliminateRoadData().pathW, road.pathW);

    // From here on the original loses what the twins have no keys for. The values set are those
    // that a level has on its return, so the two texts must then be equal.
    level.magicChargeData = {};
    level.tutoralData.waves[0].imageInfo = "";
    level.pages[0].roads = {};
    level.pages[0].hideDatas = {};
    for (EliminateGridData& cell : level.pages[0].grids) {
        for (EliminateItemData& item : cell.items) {
            item.customLife = -1;
            item.randomItemTypes = {};
        }
    }
    EXPECT_EQ(EliminateLevelData::ToLevelString(back), EliminateLevelData::ToLevelString(level));
}

TEST_F(OlderLevels, AFaultyOneLeavesItsFileAloneAndTheRestGoOn) {
    engine::Json good = engine::Json::Parse(ReadText(engine::test::SourceFolder() + "/tests/tools/7.json"));
    WriteText(folder / "150.json", good.Dump());
    // One variant more than the 20 allowed. The element is copied first, because assign must not
    // be given a reference into the list that it overwrites.
    good.Find("l")->Items().assign(21, engine::Json(good["l"].Items()[0]));
    WriteText(folder / "1.json", good.Dump());
    WriteText(folder / "2.json", R"({"l": [{"p": [{"g": [{"d": 9}]}]}]})");
    WriteText(folder / "3.json", "{}");
    // An earlier output that the failed conversion of 1.json must keep; 150.txt is then the one
    // new file.
    WriteText(folder / "out/1.txt", "old");

    ExpectError("1.json: a level has at most 20 variants");
    ExpectError("2.json: l[0].p[0].g[0].d: unknown value 9");
    EXPECT_FALSE(LevelCommands::FromJson(folder.Path(), folder / "out"));
    EXPECT_THAT(engine::Files::List(folder / "out"), ElementsAre("1.txt", "150.txt"));
    EXPECT_EQ(ReadText(folder / "out/1.txt"), "old");
}

} // namespace
} // namespace EliminateModule::test
