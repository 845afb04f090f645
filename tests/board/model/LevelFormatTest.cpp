/*
 * Checks the level text format in both directions, the rules a level must keep, and the lookups
 * and file tools around it. One hand-written text with a record of every kind is the base: it is
 * read field by field, written back and compared, then damaged on purpose to provoke a certain
 * complaint or at random to show that nothing but LevelFormatError comes out. Parsing and
 * validation are separate steps, so the tests for bad levels run both. The remaining tests cover
 * sub-level choice, asset names, colour draws and paths.
 */
#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateFileUtility.h"
#include "board/model/level/EliminateLevelCoverData.h"
#include "board/model/level/LetterCode.h"
#include "board/model/level/LevelFormatError.h"
#include "board/model/level/LevelValidation.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Side = EliminateGridDirection;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using LevelFormatTest = engine::test::EngineTest;

// Typed by hand: two cells in a column, with one record of every kind.
const std::string HAND_WRITTEN =
    "jj"
    "=ab~`a``~`a``~1~3$0ba1$0$$$$$$-1$`20$0ba0$0$$$a$a$2)4$7$86(87~5(6$1$1(2$200(100$0$-1(2$3(-1$01~~10aa1~1baaa~4"
    "|aa~```~```~1~43$1aa0$0$$$$$$-1~~1$24(44~~~0"
    "=30~0ba0~54~29$0ba0$0$$$$$$-1$`52$0aa0$0$$$$$$-1$~~~~~-1~"
    "=0~2.5~111111111`011111111`111111111`111111111`111111111`111111111`111111111`111111111`111111111"
    "=1`2`3~10`20`30"
    "=0`1~0`0"
    "=1~0~125`43"
    "_1=20+24=2_25_100+200+300_125=1|2=5|6=11=2=7|8=1|1_ba|aa|b|a|swapKey|10cd2|dialog=||||tapKey|01aa3_30=7|10=50";

// Parses afresh on every call, so a test may change its copy. In the text '_' parts the sections
// of the level, '=' those of a page and '~' the fields of a cell. Positions are letters counted
// from a = 0, so the leading "jj" means 9 by 9.
EliminateLevelData SampleLevel() {
    return EliminateLevelData::ToLevelData(HAND_WRITTEN);
}

TEST_F(LevelFormatTest, AHandWrittenLevelReadsFieldByField) {
    const auto level = SampleLevel();
    EXPECT_EQ(level.countDown, 25);
    EXPECT_THAT(level.scores, ElementsAre(100, 200, 300));
    ASSERT_EQ(level.targets.size(), 2u);
    EXPECT_EQ(level.targets[1].targetType, DoughNut);
    EXPECT_EQ(level.targets[1].Count, 2);
    ASSERT_TRUE(level.magicChargeData);
    EXPECT_EQ(level.magicChargeData->magicChargeNeed, 30);
    EXPECT_THAT(level.magicChargeData->magicChargeTools, ElementsAre(Missle, Bomb));
    EXPECT_EQ(level.magicChargeData->magicChargePrice, 50);

    // Written as "125=1|2=5|6=11=2=7|8=1|1": '=' parts the fields and '|' the entries, so 5 and 6
    // are the rates, 11 the kind that must come, and 2 the number for the kinds 7 and 8.
    const auto& rule = level.generateDatas.at(0);
    EXPECT_EQ(rule.destroyType, RandomEgg1);
    EXPECT_THAT(rule.samePlaceRates, ElementsAre(5, 6));
    EXPECT_THAT(rule.mustTypes, ElementsAre(Exchange));
    EXPECT_EQ(rule.mayCount, 2);
    EXPECT_THAT(rule.mayTypes, ElementsAre(Missle, Vertical));

    const auto& waves = level.tutoralData.waves;
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_THAT(waves[0].interactGridsH, ElementsAre(1, 0));
    // The short fields are packed as "10cd2": in order, no tap, row 2, column 3 and 2 for
    // PropType::Cross. The second wave starts with "01", the other way round.
    EXPECT_TRUE(waves[0].isInOrder && !waves[0].enableTap && waves[1].enableTap);
    EXPECT_EQ(std::tuple(waves[0].infoH, waves[0].infoW, waves[0].uiProp), std::tuple(2, 3, PropType::Cross));
    EXPECT_EQ(waves[0].imageInfo, "dialog");
    EXPECT_EQ(waves[1].info, "tapKey");
    // The second wave ends before its image field, which then reads as empty.
    EXPECT_EQ(waves[1].imageInfo, "");

    const auto& page = level.pages.at(0);
    EXPECT_EQ(page.wind.timeInterval, 2.5f);
    // Each cell of the wind is one digit; the second row starts with 0, which is Up, where the
    // others have 1 for Down.
    EXPECT_EQ(page.wind.H0.at(1).W.at(0), Side::Up);
    EXPECT_THAT(page.randomItem.randomRates, ElementsAre(10, 20, 30));
    EXPECT_THAT(page.roads->at(0).pathH, ElementsAre(0, 1));
    EXPECT_THAT(page.hideDatas->at(0).generateTypes, ElementsAre(RandomEgg1, Random));
    EXPECT_EQ(page.itemControllers.at(0).controllerType, Letter1x2);
    EXPECT_EQ(page.itemControllers.at(0).itemListeners.at(1).itemType, UnderIce1);

    const auto& upper = page.grids.at(0);
    EXPECT_EQ(upper.Place(), (GridPlace{1, 0}));
    // Rows count upwards, so the next cell below (1, 0) is (0, 0).
    EXPECT_THAT(upper.NextPlaces(Side::Down), ElementsAre(GridPlace{0, 0}));
    EXPECT_THAT(upper.NextPlaces(Side::Up), IsEmpty());
    EXPECT_EQ(upper.varyType, Match4);
    EXPECT_TRUE(upper.items.at(0).isFilthy);
    const auto& train = upper.items.at(1);
    EXPECT_THAT(train.pathH, ElementsAre(0));
    // "2)4$7" holds the collected kind, its count and the lives set by the level.
    EXPECT_EQ(std::tuple(train.collectData.collectType, train.collectData.count, train.customLife),
              std::tuple(Match2, 4, 7));
    EXPECT_THAT(train.randomItemTypes, ElementsAre(Missle1, Missle2));
    // The record is compared as a whole, with its fields in the order of the text: "5(6", "1",
    // "1(2", "200(100", "0", "-1(2", "3(-1" and "01", the last with one digit for each flag.
    EXPECT_EQ(*upper.spawners[Index(Side::Down)],
              (EliminateSpawnData{
                  {Match5, Match6}, Side::Down, {Match1, Match2}, {200, 100}, false, {-1, 2}, {3, -1}, {false, true}}));
    // A side without a spawner holds a record too; its direction None marks it as unused.
    EXPECT_EQ(upper.spawners[Index(Side::Up)]->direction, Side::None);
    EXPECT_TRUE(upper.portal->visible && upper.portal->outDirection == Side::Up);
    EXPECT_EQ(upper.clapBoards[Index(Side::Down)].gridH, 1);
    EXPECT_THAT(page.grids.at(1).exits[Index(Side::Down)]->outTypes, ElementsAre(DoughNut, DoughNut1));
    // The level has to pass as it stands, or the tests that spoil one piece of it would prove
    // nothing.
    EXPECT_NO_THROW(ValidateLevel(level));
}

TEST_F(LevelFormatTest, TheWriterReproducesTheHandWrittenText) {
    // The writer adds the two optional fields that the hand left out.
    std::string expected = HAND_WRITTEN;
    // Closes the text of the second wave with a separator for its empty image field.
    expected.insert(expected.find("01aa3") + 5, "|");
    // Goes right behind the "-1" of the item in the lower cell, as the separator of its empty last
    // field.
    expected.insert(expected.find("-1~~1$24") + 2, "$");
    const auto level = SampleLevel();
    EXPECT_EQ(EliminateLevelData::ToLevelString(level), expected);

    // '#' joins the sub-levels, and two lists follow, each after a '*': 0 and 26 become "aA", 1
    // and 0 become "ba".
    const std::string file = EliminateLevelCoverData::ToCoverString({{level, level}, {0, 26}, {1, 0}});
    EXPECT_EQ(file, expected + '#' + expected + "*aA*ba");
    EXPECT_EQ(EliminateLevelCoverData::ToCoverString(*EliminateLevelCoverData::ToCoverData(file)), file);
}

TEST_F(LevelFormatTest, OldTextsEndBeforeTheNewerFields) {
    // Split at '_' this gives six sections. The sixth is the tutorial, where a lone "x" makes no
    // wave, and none is left for the magic charge. The page has four '=' and so ends before its
    // roads.
    const auto level = EliminateLevelData::ToLevelData("jj====__5_1__x");
    EXPECT_FALSE(level.pages.at(0).roads || level.pages.at(0).hideDatas || level.pages.at(0).wind.existWind);
    EXPECT_THAT(level.tutoralData.waves, IsEmpty());
    EXPECT_FALSE(level.magicChargeData);
    // One '=' more opens the section for roads, which counts as present though it is empty; hidden
    // items would need a sixth.
    const auto page = EliminatePageData::ToPageData("jj=====", 4);
    EXPECT_TRUE(page.roads && !page.hideDatas);
    // A decimal comma is read like a point.
    EXPECT_EQ(EliminateWindData::ToWindData("1~0,5~0", 6).timeInterval, 0.5f);
}

TEST_F(LevelFormatTest, AnEmptyMagicChargeFieldIsWrittenBackEmpty) {
    for (const std::string_view text : {"jj=====__5_1__", "jj=====__5_1___", "jj=====__5_1___0==0"}) {
        const auto level = EliminateLevelData::ToLevelData(text);
        // The fallback has a need of 1, so a missing charge shows as 1 and only the explicit
        // "0==0" shows as 0.
        EXPECT_EQ(level.magicChargeData.value_or(EliminateMagicChargeData{.magicChargeNeed = 1}).magicChargeNeed,
                  text.ends_with("0==0") ? 0 : 1);
        const std::string written = EliminateLevelData::ToLevelString(level);
        // Whatever follows the last '_' is the charge. A charge that was empty must not come back
        // as "0==0".
        EXPECT_EQ(written.substr(written.rfind('_') + 1), text.ends_with("0==0") ? "0==0" : "") << text;
    }
}

TEST_F(LevelFormatTest, ThePlayCountChoosesTheSubLevel) {
    // The move counts 10, 11 and 12 tell which of the three sub-levels was chosen.
    const auto movesOn = [](std::string_view choice, int playCount) {
        const auto text = "jj====__10_1__#jj====__11_1__#jj====__12_1__*" + std::string(choice);
        return EliminateLevelCoverData::ToCoverData(text)->SubLevelFor(playCount).countDown;
    };
    // The first list holds play counts and the second the sub-levels for them: in "ab*ba" play
    // count 0 leads to b, sub-level 1, and play count 1 to a, sub-level 0.
    EXPECT_EQ(movesOn("ab*ba", 0), 11);
    EXPECT_EQ(movesOn("ab*ba", 1), 10);
    // With the same play count listed twice the first entry wins; the second would give 12.
    EXPECT_EQ(movesOn("aa*bc", 0), 11);
    // A line break at the end of the text does no harm.
    EXPECT_EQ(movesOn("ad*bc\n", 3), 12);
    // Play counts must match exactly: 5 is not in the list of 0 and 3, so the first sub-level is
    // played, not the one for 3.
    EXPECT_EQ(movesOn("ad*bc", 5), 10);
    EXPECT_EQ(movesOn("*", 0), 10);
    // The letter d asks for a fourth sub-level where there are three.
    EXPECT_THROW(movesOn("a*d", 0), LevelFormatError);
    // Play count 1 is listed but has no sub-level beside it.
    EXPECT_THROW(movesOn("ab*a", 1), LevelFormatError);
    EXPECT_FALSE(EliminateLevelCoverData::ToCoverData("123456789"));
}

TEST_F(LevelFormatTest, WhatIsWrittenCanBeReadBack) {
    EXPECT_THAT(EliminateExitData::ToExitData(EliminateExitData::ToExitString({Side::Down, {Match3}}, 8), 8).outTypes,
                ElementsAre(Match3));
    const auto item = EliminateItemData::ToItemString({.itemType = Random, .randomItemTypes = {Missle}}, 8);
    EXPECT_THAT(EliminateItemData::ToItemData(item, 8).randomItemTypes, ElementsAre(Missle));
    EXPECT_EQ(EliminateHideData::ToHideData(EliminateHideData::ToHideString({3, 4, {}}, 6), 6).gridW, 4);
    const EliminateSpawnData bare{.direction = Side::Left, .itemTypes = {Match1}, .rates = {9}};
    EXPECT_EQ(EliminateSpawnData::ToSpawnData(EliminateSpawnData::ToSpawnString(bare, 8), 8), bare);
    // The -1 for a neighbour below the board is written as 'z'. That letter also stands for 25,
    // which no cell of a 9 by 9 board can have.
    EXPECT_EQ(EliminateClapBoardData::ToClapboardString({Side::Down, 0, 3, -1, 3}), "1adzd");

    // The writer drops separators from the info text, since they would split the record when it is
    // read.
    const auto tutorial = EliminateTutoralData::ToTutoralString({{{.info = "a=b|c_d"}}}, 4);
    EXPECT_EQ(EliminateTutoralData::ToTutoralData(tutorial, 4).waves.at(0).info, "abcd");
}

TEST_F(LevelFormatTest, WhatCouldNotBeReadBackIsRefused) {
    // An image name has to stay exact, so a separator in it is refused instead of dropped.
    EXPECT_THROW(EliminateTutoralData::ToTutoralString({{{.imageInfo = "my_dialog"}}}, 4), LevelFormatError);
    // The last letter, Z, stands for 51.
    EXPECT_THROW(EliminateItemData::ToItemString({.gridH = 52}, 8), LevelFormatError);

    EliminateLevelCoverData cover{std::vector(20, SampleLevel())};
    // Twenty sub-levels are still written. One more yields an empty string and a log entry, not an
    // exception, so a caller has to check the result.
    EXPECT_NE(EliminateLevelCoverData::ToCoverString(cover), "");
    cover.subLevels.push_back(SampleLevel());
    EXPECT_EQ(EliminateLevelCoverData::ToCoverString(cover), "");
    EXPECT_TRUE(Logged("超过20个"));
}

TEST_F(LevelFormatTest, ABadTextSaysWhatIsWrong) {
    struct Case {
        std::string_view good, bad, complaint;
    };
    // Kinds are numbered from 0, so the count itself is the first number past the last kind.
    const std::string pastTheLastKind = engine::Format("~1~{}$", ITEM_TYPE_COUNT);
    // Some cases depend on how places are written. A cell gives its column first and an item its
    // row first, so the cell "ab" and the item "0ba1" both lie at row 1, column 0; that is why
    // "|ab~" doubles the first cell. Direction 4 can be read but means no side, while 7 is no
    // direction at all. The two large rates fit a 32-bit integer singly, but their sum of
    // 4000000000 does not.
    const Case cases[] = {
        {"_25_", "_2x_", "\"2x\" is not a whole number"},
        {"_25_", "_99999999999_", "not a whole number"},
        {"_100+200+300_", "__", "no score"},
        {"~1~3$", pastTheLastKind, "not an item kind"},
        {"~1~3$", "~7~3$", "not a direction"},
        {"~1~3$", "~4~3$", "no fall direction"},
        {"3$0ba1$", "3$0b$", "flags and cell"},
        {"~1$24(44", "~4$24(44", "stands on no side"},
        {"~`a``~`a``~", "~`aaaa``~`aaaa``~", "more than three next cells"},
        {"~`a``~`a``~", "~`a``~`c``~", "not next to it"},
        {"~`a``~`a``~", "~`z``~`a``~", "off the board"},
        {"jj=", "ij=", "not 9 by 9"},
        {"|aa~", "|ab~", "two cells at (row 1, column 0)"},
        {"|aa~", "|aj~", "off the board"},
        {"10aa1", "10ee1", "(row 4, column 4), where there is no cell"},
        {"$a$a$", "$c$a$", "no cell"},
        {"`20$", "`98$", "no train"},
        {"52$0aa0", "52$0ad0", "the controller Letter names"},
        {"52$0aa0", "52$0ba0", "two parts in one cell"},
        {"=0`1~0`0=", "=~=", "a road is empty"},
        {"=0`1~0`0=", "=0`0~0`0=", "already belongs to a road"},
        {"=0`1~0`0=", "=0`1~0=", "different numbers of rows and columns"},
        {"10`20`30", "10`20`30`40", "different numbers of kinds and rates"},
        {"200(100", "2000000000(2000000000", "impossible number of chances"},
        {"200(100", "-5(100", "negative rate"},
        {"`011111111", "", "the wind is not 9 by 9"},
        {"2)4", "2)0", "items to collect"},
        {"=1~0~125", "=9~0~125", "a hidden item names"},
        {"_ba|aa|", "_ba|ab|", "a tutorial step names"},
        {"|dialog", "|../../dialog", "outside the tutorial folder"},
    };
    for (const auto& [good, bad, complaint] : cases) {
        std::string text = HAND_WRITTEN;
        // Replaces the first occurrence only, so a fragment must be long enough to hit the right
        // place. One that is not found makes replace throw outside the expectation, and the test
        // fails.
        text.replace(text.find(good), good.size(), bad);
        // Some complaints come from reading and others from validating, so both run inside the
        // checked call.
        EXPECT_THAT([&] { ValidateLevel(EliminateLevelData::ToLevelData(text)); },
                    ThrowsMessage<LevelFormatError>(HasSubstr(complaint)))
            << bad;
    }
}

TEST_F(LevelFormatTest, TemplatesLimitWhatALevelMayUse) {
    // Builds a call that validates the sample against made-up template facts instead of the
    // shipped templates.
    const auto complaintWith = [](ItemTemplateLookup lookup) { return [=] { ValidateLevel(SampleLevel(), lookup); }; };
    EXPECT_THAT(
        complaintWith([](auto kind) { return kind == Missle2 ? std::nullopt : std::optional(ItemTemplateFacts{}); }),
        ThrowsMessage<LevelFormatError>(HasSubstr("Missle2, which has no item template")));
    // The sample gives its train 7 lives, one more than the 6 allowed here.
    EXPECT_THAT(complaintWith([](auto) { return ItemTemplateFacts{6}; }),
                ThrowsMessage<LevelFormatError>(HasSubstr("gives Train more lives")));
}

TEST_F(LevelFormatTest, DamagedTextsAreReadOrRefusedButNothingElse) {
    const std::string alphabet = std::string(EliminateConst::SplitSymbol) + "0149-ajzZ.\xff\n";
    // The fixed seed makes each run damage the text in the same ways.
    engine::RandomStream random(7);
    const auto anyIndex = [&](const std::string& text) { return random.Range(0, static_cast<int>(text.size())); };
    int refused = 0;
    constexpr int attempts = 3000;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string text = HAND_WRITTEN + "*a*a";
        // Each edit cuts out a few characters and may put one from the alphabet in their place;
        // near the end of the text replace shortens the cut by itself.
        for (int edits = random.Range(1, 4); edits > 0; --edits)
            text.replace(anyIndex(text), random.Range(0, 3), random.Range(0, 2), alphabet[anyIndex(alphabet)]);
        try {
            // Any other exception, such as that of value() on an empty result, is not caught below
            // and fails the test.
            ValidateLevel(EliminateLevelCoverData::ToCoverData(text).value().SubLevelFor(0));
        } catch (const LevelFormatError&) {
            ++refused;
        }
    }
    // The bounds show that both outcomes occur: most damage is noticed, but some texts are still
    // valid levels.
    EXPECT_GT(refused, attempts / 2);
    EXPECT_LT(refused, attempts);
}

TEST_F(LevelFormatTest, TheLetterCodeCoversBothAlphabets) {
    using namespace EliminateUtility;
    EXPECT_EQ((std::string{NumberToWord(0), NumberToWord(25), NumberToWord(26), NumberToWord(51)}), "azAZ");
    for (int number = 0; number < 52; ++number)
        EXPECT_EQ(WordToNumber(NumberToWord(number)), number);
    // '0' is no letter and reads as 9, like 'j', which lies just off a 9 by 9 board.
    EXPECT_EQ(WordToNumber('0'), 9);
}

TEST_F(LevelFormatTest, AKindFindsItsTemplatesAndItsFamily) {
    using Data = EliminateItemData;
    const std::string items = std::string(EliminateConst::ASSET_ROOT) + "items/";
    EXPECT_EQ(Data::GetItemAssetPath(CountdownBomb3_15), items + "countdownbomb/countdownbomb3_15.json");
    EXPECT_EQ(Data::GetFlyItemName(Bomb3), items + "matchpropbomb/fly_bomb3.json");
    EXPECT_EQ(Data::TargetPath(ObstacleThree5), items + "colorobstacle5/target_obstaclethree5.json");
    // Shooter has no folder of its own, so nothing comes before the slash.
    EXPECT_EQ(Data::GetItemAssetPath(Shooter), "/shooter.json");
    // Pins the number of kinds with an empty base path; a kind added without a folder changes it.
    EXPECT_EQ(std::ranges::count(engine::EnumValues<EliminateItemType>(), "", Data::GetItemAssetBasePath), 69);
    EXPECT_EQ(Data::GetParticleName(Horizon4), items + "matchpropline/effect_horizon4.json");
    EXPECT_EQ(Data::GetParticleName(Missle), "");

    // A countdown bomb leads back to the bomb of its own colour with 5, an obstacle to its first
    // stage, and a kind without a family to itself.
    for (const auto& [kind, origin] : {std::pair{CountdownBomb4_17, CountdownBomb4_5},
                                       {CountdownBomb6_12, CountdownBomb6_5},
                                       {CountdownBomb2_30, CountdownBomb2_5},
                                       {Step3, Step3},
                                       {ObstacleFour, ObstacleOne}})
        EXPECT_EQ(Data::GetOriginType(kind), origin);
}

TEST_F(LevelFormatTest, ColourDrawsAvoidFrozenColoursAndFavourTheFirst) {
    const auto tally = [](auto draw) {
        std::map<EliminateItemType, int> counts;
        for (int i = 0; i < 3000; ++i)
            ++counts[draw()];
        return counts;
    };
    const EliminateRandomItemData palette{{Match1, Match2, Match3, Match4}, {1, 1, 1, 0}};
    // Match1 is frozen and Match4 has rate 0, which leaves Match2 and Match3 with equal rates. The
    // first of them still gets an extra share, two of three, hence about 2000 of 3000 draws.
    auto counts = tally([&] { return palette.GetRandomType({Match1}); });
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[Match2], 2000, 100);
    // With every colour frozen the first one is returned all the same, while an empty palette
    // gives None.
    EXPECT_EQ(palette.GetRandomType({Match1, Match2, Match3, Match4}), Match1);
    EXPECT_EQ(EliminateRandomItemData().GetRandomType({}), None);

    constexpr std::array bombs{Bomb1, Bomb2, Bomb3, Bomb4, Bomb5, Bomb6};
    // Bombs of frozen colours drop out, which leaves four. The first has two shares of five and
    // the others one each: 1200 and 600 of 3000.
    counts = tally([&] { return EliminateRandomItemData::GetSpecialRandomType(bombs, {Match2, Match5}); });
    EXPECT_EQ(counts[Bomb2] + counts[Bomb5], 0);
    EXPECT_NEAR(counts[Bomb1], 1200, 100);
    EXPECT_NEAR(counts[Bomb6], 600, 100);
}

TEST_F(LevelFormatTest, ToolPathsKeepForwardSlashes) {
    using namespace EliminateFileUtility;
    // Only the last extension is cut, and the dot in the folder name does not matter.
    EXPECT_EQ(GetFileName("a.b/c/12.old.txt", false), "12.old");
    EXPECT_EQ(GetFileName("12.txt", true), "12.txt");
    EXPECT_EQ(CombinePath({"levels", "pack/", "1.txt"}), "levels/pack/1.txt");
    // The data folder is replaced by "Assets", and backslashes become forward slashes.
    EXPECT_EQ(ToProjectAssetPath("/game/data\\levels\\1.txt", "/game/data"), "Assets/levels/1.txt");
}

// Describes its field for the engine and also writes it as JSON; both must use the same key, or
// the value is lost on the way back.
struct PackInfo {
    int levels = 0;

    void Describe(engine::Fields& fields) { fields("levels", levels); }
    engine::Json ToJson() const {
        engine::Json json;
        json.Set("levels", levels);
        return json;
    }
};

TEST_F(LevelFormatTest, ToolsListFilesAndSaveRecords) {
    const engine::test::TempFolder folder;
    std::filesystem::create_directory(folder / "pack");
    const std::string file = folder / "pack/info.json";
    EliminateUtility::SaveJson(PackInfo{12}, file, true);
    // Stands beside the record to show that listings leave out .meta files unless the flag asks
    // for them.
    engine::Files::WriteText(file + ".meta", "");

    EXPECT_EQ(EliminateUtility::LoadJsonByPath<PackInfo>(file).levels, 12);
    EXPECT_THAT(EliminateFileUtility::GetAllFiles(folder.Path()), testing::ElementsAre(file));
    EXPECT_THAT(EliminateFileUtility::GetAllFiles(folder.Path(), true), testing::ElementsAre(file, file + ".meta"));
}

} // namespace
} // namespace EliminateModule
