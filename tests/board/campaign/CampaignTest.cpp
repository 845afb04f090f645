/*
 * Goes through the whole campaign to see that its levels can be won, differ in shape, fit the
 * screen, and teach in an order and in words that a player can follow. Some tests only read a
 * level's cover, which holds its variants; others have a bot play them or open them on the board.
 * A variant is reached through the number of the attempt, so AttemptsOf picks the attempts that
 * show each one. The board's Driver tells of the level opened or played last, so it is asked only
 * after that.
 */
#include "board/model/cells/EliminateExit.h"
#include "board/model/level/EliminateConst.h"
#include "engine/assets/Assets.h"
#include "engine/host/SystemLanguage.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "support/board/BoardTest.h"
#include "support/board/Playtest.h"

#include <map>
#include <set>

namespace EliminateModule::test {

using namespace engine;

namespace {

using CampaignTest = BoardTest;

// The levels are shared out, so that the parts run side by side.
constexpr int PARTS = 10;
class CampaignPartTest : public BoardTest, public testing::WithParamInterface<int> {};

// The first attempt on which each of the level's variants is played.
std::set<int> AttemptsOf(const EliminateLevelCoverData& cover) {
    std::set<int> attempts{1};
    // A slot pairs a variant in index with an attempt in times. The search finds a variant's first
    // slot, so later slots with the same variant are passed over: index {0, 1, 0} with times {1,
    // 3, 5} gives attempts 1 and 3.
    for (auto slot = cover.index.begin(); slot != cover.index.end(); ++slot)
        if (std::ranges::find(cover.index, *slot) == slot)
            attempts.insert(cover.times[slot - cover.index.begin()]);
    return attempts;
}

// Only a lost game leads to another seed. A win answers yes at once, and any other outcome answers
// no, as more seeds would just hide a game that didn't end properly.
bool BotWins(const Playtest& playtest, int attempt) {
    // Enough for a level that is won one time in five.
    constexpr int SEEDS = 40;
    // A level won one time in five is lost forty times in a row about once in 7,500 tries.
    for (int seed = 1; seed <= SEEDS; ++seed)
        if (const Outcome outcome = playtest.Play(seed, attempt).outcome; outcome != Outcome::Lost)
            return outcome == Outcome::Won;
    return false;
}

TEST_P(CampaignPartTest, EveryLevelAndVariantCanBeWonWithItsLesson) {
    // Part 3 plays levels 4, 14, 24 and so on, so the parts together play each level once.
    for (int level = 1 + GetParam(); level <= Playtest::LevelCount(); level += PARTS) {
        const Playtest playtest(level);
        for (const int attempt : AttemptsOf(playtest.Cover())) {
            SCOPED_TRACE(Format("level {}, attempt {}", level, attempt));
            EXPECT_TRUE(BotWins(playtest, attempt));
            // Looks at the game that BotWins played last: its lesson must not be still waiting to
            // be shown.
            EXPECT_FALSE(Driver().ShouldTutoral());
        }
    }
}

// The range has to cover 0 to PARTS - 1, or some levels would silently go unplayed.
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignPartTest, testing::Range(0, PARTS));

TEST_F(CampaignTest, NoTwoLevelsHaveTheSameShape) {
    std::map<std::set<std::pair<int, int>>, int> levelOfShape;
    for (int level = 1; level <= Playtest::LevelCount(); ++level) {
        const Playtest playtest(level);
        std::set<std::pair<int, int>> shape;
        // Only where the cells of the first page lie counts, for the variant of the first attempt.
        // The order in the data doesn't matter, as the set sorts them.
        for (const EliminateGridData& cell : playtest.Cover().SubLevelFor(1).pages.front().grids)
            shape.emplace(cell.hIndex, cell.wIndex);
        // emplace keeps the entry that is already there, so a repeated shape gives back the
        // earlier level, and the failure names both.
        EXPECT_EQ(levelOfShape.emplace(shape, level).first->second, level);
    }
}

// Whether everything that the object draws lies on the screen.
bool WholeOnScreen(const Object& object) {
    // Takes the four corners of each sprite through its own transform, so turned and scaled
    // sprites are measured as drawn. A corner right on the edge still counts as on the screen, and
    // an object without sprites passes.
    for (const auto& sprite : object.GetAllInChildren<SpriteRenderer>()) {
        const Vec2 half = sprite->Size() / 2.0f;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec2 onScreen =
                Camera::Main()->WorldToScreenPoint(sprite->Owner().LocalToWorld().Point(half * corner));
            if (glm::any(glm::lessThan(onScreen, Vec2(0))) || glm::any(glm::greaterThan(onScreen, ScreenSize)))
                return false;
        }
    }
    return true;
}

// The screen is always whole in the window, whatever the window's size, so what lies on the screen is seen.
TEST_F(CampaignTest, EveryExitArrowIsWholeOnScreen) {
    // A little more than one bob of the arrows.
    constexpr int FRAMES = 70;
    // Counted so that the test can't pass by finding no exits at all.
    int arrows = 0;
    for (int level = 1; level <= Playtest::LevelCount(); ++level) {
        const Playtest playtest(level);
        for (const int attempt : AttemptsOf(playtest.Cover())) {
            playtest.Open(1, attempt);
            const auto exits = Driver().Owner().GetAllInChildren<EliminateExit>();
            // One flag for each exit, which stays false once a single frame has shown its arrow
            // cut off.
            std::vector<bool> whole(exits.size(), true);
            // The frames step after each check, so the arrows are also checked as they stand when
            // the level opens.
            for (int frame = 0; frame < FRAMES; ++frame, StepFrames())
                for (std::size_t i = 0; i < exits.size(); ++i)
                    whole[i] = whole[i] && WholeOnScreen(exits[i]->Marker());
            for (std::size_t i = 0; i < exits.size(); ++i)
                EXPECT_TRUE(whole[i]) << Format("level {}, attempt {}, {}", level, attempt,
                                                exits[i]->Owner().Parent()->Name());
            arrows += static_cast<int>(exits.size());
        }
    }
    EXPECT_GT(arrows, 0);
}

TEST_F(CampaignTest, TargetsHaveIconsAndTheStarBarRunsForwards) {
    for (int level = 1; level <= Playtest::LevelCount(); ++level) {
        SCOPED_TRACE(Format("level {}", level));
        const Playtest playtest(level);
        for (const EliminateLevelData& variant : playtest.Cover().subLevels) {
            EXPECT_FALSE(variant.targets.empty());
            for (const EliminateTargetData& target : variant.targets)
                EXPECT_TRUE(Assets::Exists(EliminateItemData::TargetPath(target.targetType)))
                    << EnumName(target.targetType);
            const int one = variant.scores[0], two = variant.scores[1], three = variant.scores[2];
            // Two stars cost at most twice the score of one, and three at most half as much again
            // as two. Scores of 1000, 2000 and 3000 just pass; a third of 3001 would not.
            EXPECT_TRUE(one < two && two <= 2 * one && two < three && 2 * three <= 3 * two);
        }
    }
}

// The first levels teach; a new player should win them, and not feel mean about the stars. The careless bot stands
// in for that player, and has to play worse than the default one to do so.
TEST_F(CampaignTest, ANewPlayerWinsTheFirstLevelsMostlyWithTwoOrThreeStars) {
    constexpr int LEVELS = 10, SEEDS = 10;
    int wins = 0, goodWins = 0, movesLeft = 0, carefulMovesLeft = 0;
    for (int level = 1; level <= LEVELS; ++level) {
        const Playtest playtest(level);
        for (int seed = 1; seed <= SEEDS; ++seed) {
            // The last argument picks the careless bot. Both bots play the same seeds, so their
            // moves left can be compared.
            const Playtest::Result result = playtest.Play(seed, 1, 1);
            wins += result.outcome == Outcome::Won;
            goodWins += result.outcome == Outcome::Won && result.stars >= 2;
            movesLeft += result.movesLeft;
            carefulMovesLeft += playtest.Play(seed).movesLeft;
        }
    }
    EXPECT_GE(wins, LEVELS * SEEDS * 9 / 10);
    // Two wins in three earn two or three stars.
    EXPECT_GE(goodWins * 3, wins * 2);
    // If the default bot keeps 500 moves over all the games, the careless one must keep fewer than
    // 450.
    EXPECT_LT(movesLeft, carefulMovesLeft * 9 / 10);
}

// A player who saw the orb fill before being told what it does would not know what the rainbow came from.
TEST_F(CampaignTest, TheLightningOrbFirstFillsOnTheLevelThatExplainsIt) {
    // A variant without charge data is taken to have the need of a default one.
    const auto need = [](const EliminateLevelData& variant) {
        return variant.magicChargeData.value_or(EliminateMagicChargeData{}).magicChargeNeed;
    };
    const auto explains = [](const EliminateLevelData& variant) {
        return std::ranges::any_of(variant.tutoralData.waves,
                                   [](const TutoralWave& step) { return step.info == "tutoralword10"; });
    };
    int level = 1;
    // Stops at the first level where any variant explains the orb, and there each variant must
    // have it. Levels before that must not need a charge; later ones are not looked at.
    for (;; ++level) {
        ASSERT_LE(level, Playtest::LevelCount()) << "no level explains the orb";
        const Playtest playtest(level);
        const auto& variants = playtest.Cover().subLevels;
        if (std::ranges::any_of(variants, explains)) {
            for (const EliminateLevelData& variant : variants)
                EXPECT_GT(need(variant), 0) << "level " << level;
            break;
        }
        for (const EliminateLevelData& variant : variants)
            EXPECT_EQ(need(variant), 0) << "level " << level;
    }
}

TEST_F(CampaignTest, EveryLessonIsReadableInEveryLanguage) {
    std::set<std::string> keys;
    for (int level = 1; level <= Playtest::LevelCount(); ++level) {
        const Playtest playtest(level);
        for (const EliminateLevelData& variant : playtest.Cover().subLevels)
            for (const TutoralWave& step : variant.tutoralData.waves)
                keys.insert(step.info);
    }
    // Without keys the loops below would check nothing and pass.
    ASSERT_FALSE(keys.empty());

    // The words are laid out in the game's own dialog, so its font and box decide what fits.
    const ObjectHandle dialog = Template::Load("templates/board/tutoral/dialog.json").Instantiate();
    Text& words = *dialog->GetAllInChildren<Text>().at(0);
    using enum SystemLanguage;
    for (const auto language :
         {English, French, German, Japanese, Korean, Portuguese, Russian, Spanish, ChineseSimplified}) {
        std::map<std::string, std::string> texts;
        const Source file =
            Assets::ReadJson(Format("{}/{}.json", EliminateConst::LOCALIZATION_PATH, EnumName(language)));
        for (const Source& entry : file["datas"].Items())
            texts[entry["key"].As<std::string>()] = entry["value"].As<std::string>();
        for (const std::string& key : keys) {
            SCOPED_TRACE(Format("{} in {}", key, EnumName(language)));
            // A key that the language lacks comes back as an empty text, which the check for
            // emptiness then reports.
            std::string text = texts[key];
            // A semicolon in the texts marks a line break, and has to become one before the layout
            // is measured.
            std::ranges::replace(text, ';', '\n');
            words.SetText(text);
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(TextLayout::CanShow(text));
            EXPECT_TRUE(words.Layout().Fits());
            // Text may shrink to fit the box, but at 0.7 or less it counts as too small to read.
            EXPECT_GT(words.Layout().Shrinkage(), 0.7f);
        }
    }
}

} // namespace

} // namespace EliminateModule::test
