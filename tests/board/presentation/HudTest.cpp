/*
 * Checks the controls and displays around the board: the opening prompt, targets, score bar,
 * settings menu, texts and boosters. Tests using Load meet the prompt while it still runs and
 * holds input back; the others go through Start and play at once. Input goes through taps and
 * drags or through the facade, and the results are read from the objects on screen, found by path.
 * The booster tests add a fixture that records which boosters were spent and which were asked for.
 */
#include "board/play/EliminateInteraction.h"
#include "board/presentation/EliminateSlider.h"
#include "board/presentation/hud/EliminateCoverUI.h"
#include "board/presentation/sound/EliminateSound.h"
#include "board/presentation/texts/EliminateLocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/host/SystemLanguage.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/board/BoardTest.h"

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;
using Sound = EliminateSoundType;

class HudTest : public BoardTest {
protected:
    // Swapping (0, 1) and (1, 1) clears the top row. The line in the corner keeps the board from being out of moves.
    const Drawing small{"1 2 1 # #", "3 1 4 # H6"};

    static Object& Part(std::string_view path) { return *Hud().Owner().Find(path); }
    static std::string TextAt(std::string_view path) { return Part(path).Get<Text>()->GetText(); }
    static int Playing(Sound sound) { return Driver().Sounds().PlayingCount(sound); }

    // Measures in game time from the moment of the call, so whatever a test did after loading is
    // already taken off the result. Input that stays shut for five seconds fails the test instead
    // of hanging it.
    static float SecondsUntilInputOpens() {
        const float start = Time::Now();
        EXPECT_TRUE(StepUntil([] { return Driver().Interaction().IsOpen(); }, 5));
        return Time::Now() - start;
    }
};

TEST_F(HudTest, ThePromptHoldsInputUntilItEndsAndATapCutsItShort) {
    Load(DrawLevel(small));
    EXPECT_NEAR(SecondsUntilInputOpens(), 2.25f, 0.08f);
    EXPECT_FALSE(Find("Prompt").IsActive());

    Load(DrawLevel(small));
    TapBooster(PropType::Hammer);
    EXPECT_FALSE(Hud().IsHammerClicked()) << "the prompt covers the HUD";
    EXPECT_NEAR(SecondsUntilInputOpens(), 1.6f, 0.08f);

    Load(DrawLevel(small));
    StepSeconds(1);
    // One second into a prompt of 2.25 seconds, the tap has to open the input at once, with no
    // further stepping before the check.
    TapObject(Find("Skip"));
    EXPECT_EQ(Playing(Sound::PanelOut), 1);
    EXPECT_TRUE(Driver().Interaction().IsOpen());
}

TEST_F(HudTest, ThePromptEndsEvenWhenItsClipDoesNotSaySo) {
    Load(DrawLevel(small));
    // With its animator off, the clip cannot report its end. Input must still open at the usual
    // time, or the level could not be played.
    Find("Prompt").Get<Animator>()->SetEnabled(false);
    EXPECT_NEAR(SecondsUntilInputOpens(), 2.25f, 0.08f);
}

TEST_F(HudTest, TargetsCountDownAsPiecesLandAndTheBottleFills) {
    Start(small, {.targets = {{Match1, 3}, {Match2, 7}}, .spawners = false});
    DragCell({0, 1}, {1, 1});
    // Stops while the three pieces are in flight: the label still shows 3, but TargetCount has
    // already taken them off. The label catches up when they land.
    StepSeconds(0.4f);
    EXPECT_EQ(TextAt("Top/Moves/Count"), "19");
    EXPECT_EQ(TextAt("Top/Targets/Two1/Number"), "3");
    EXPECT_EQ(Hud().TargetCount(Match1), 0) << "they are on their way";
    Settle();
    EXPECT_FALSE(Part("Top/Targets/Two1/Number").IsActive());
    EXPECT_TRUE(Part("Top/Targets/Two1/Done").IsActive());
    EXPECT_FALSE(Hud().IsTarget(Match1));
    // A finished target is no longer wanted, yet its entry can still be looked up; Match3 never
    // was a target and has none.
    EXPECT_TRUE(Hud().GetTargetInfo(Match1));
    EXPECT_FALSE(Hud().GetTargetInfo(Match3));
    // Three of 3 + 7 = 10 wanted pieces are in. The animator gets the new share first, and the
    // juice needs the next two seconds to rise to it.
    EXPECT_FLOAT_EQ(Find("bottle").Get<Animator>()->GetFloat("targetProcess"), 0.3f);
    StepSeconds(2);
    EXPECT_NEAR(Find("juice").Get<Image>()->FillAmount(), 0.3f, 0.03f);
}

TEST_F(HudTest, HitLevelsShareATargetAndACountMayJumpPastZero) {
    Start(small, {.targets = {{ObstacleTwo, 1}, {ObstacleFive, 5}, {Match2, 1}}});
    Hud().FreshTarget(ObstacleOne, 1, true);
    EXPECT_EQ(Hud().TargetCount(ObstacleFour), 0);
    // Each call lowers both obstacle targets, whichever hit level it names. The second target goes
    // 5, 3, 1. The first goes from 1 to -1 and stays there, since the next call leaves a target
    // below zero alone.
    Hud().FreshTarget(ObstacleThree, -2, false);
    Hud().FreshTarget(ObstacleThree, -2, false);
    EXPECT_EQ(TextAt("Top/Targets/Three1/Number"), "-1");
    EXPECT_FALSE(Part("Top/Targets/Three1/Done").IsActive());
    EXPECT_EQ(TextAt("Top/Targets/Three2/Number"), "1");
    EXPECT_TRUE(Hud().IsTarget(ObstacleOne));
}

TEST_F(HudTest, AMissingIconLeavesItsPlaceEmpty) {
    // Makes the ghost's picture fail to load. The target must keep its place in the list and go on
    // counting, 5 - 3 = 2, with just the icon empty.
    resources.missing = {"target_ghost"};
    Start(small, {.targets = {{Ghost, 5}, {Match2, 5}}});
    Hud().FreshTarget(Ghost, -3, false);
    const auto targets = Facade().InstantiateStatisticsData().TargetCollectInfos;
    EXPECT_FALSE(targets[0].Icon);
    EXPECT_EQ(targets[0].Count, 2);
    EXPECT_TRUE(targets[1].Icon);
}

TEST_F(HudTest, ALevelWithoutTargetsIsWonAtOnce) {
    Start(small, {.targets = {}});
    EXPECT_TRUE(Driver().IsInWinState());

    // The wanted total is 0 here, so the bottle's share cannot come from a plain division; it has
    // to read as full.
    Start(small, {.targets = {{Match1, 0}}});
    Hud().FreshTarget(Match1, -1, false);
    EXPECT_EQ(Find("bottle").Get<Animator>()->GetFloat("targetProcess"), 1);
}

TEST_F(HudTest, TheScoreBarLightsEachStarOnce) {
    Start(small);
    // The bar has a third for each star, and the score is measured against the next star: 9000 /
    // 10000 of one third is 0.3, 12000 / 18000 of two thirds is 0.444, and 18000 / 22000 of the
    // whole is 0.818. A score right on a star already counts towards the following one.
    const struct {
        float score;
        float fill;
        int stars;
    } steps[] = {{9000, 0.3f, 0}, {10000, 0.370f, 1}, {12000, 0.444f, 1}, {18000, 0.818f, 2}, {22000, 1, 3}};
    int lit = 0;
    for (const auto& [score, fill, stars] : steps) {
        Hud().OnScoreChanged(score, 10000, 18000, 22000);
        for (int star = 0; star < 3; ++star) {
            EXPECT_EQ(Part("Top/Score").Child(star + 1).Find("On")->IsActive(), star < stars);
            // Only stars that this step lights may sound. The three seconds at the end of a step
            // let these sounds finish before the next count.
            EXPECT_EQ(Playing(static_cast<Sound>(ToInt(Sound::ScoreStar1) + star)), star >= lit && star < stars);
        }
        lit = stars;
        StepSeconds(3);
        EXPECT_NEAR(Part("Top/Score").Get<EliminateSlider>()->Value(), fill, 0.001f);
    }
}

TEST_F(HudTest, ButtonsAppearWithTheirLevels) {
    // The levels lie on both sides of the limits: 3 and 4 for the back button, 12 and 13 for the
    // hand. 13 and 16 also show that the later boosters are still locked.
    for (const int level : {3, 4, 12, 13, 16, 19}) {
        setup.Level = level;
        Load(DrawLevel(small));
        EXPECT_EQ(Part("Shelf/Back").IsActive(), level >= 4);
        for (const auto& [name, unlockLevel] : {std::pair{"Hand", 13}, {"Hammer", 16}, {"CrossBooster", 19}}) {
            EXPECT_EQ(Part("Shelf").Find(name)->Find("Button")->IsActive(), level >= unlockLevel) << name << level;
            EXPECT_EQ(Part("Shelf").Find(name)->Find("Locked")->IsActive(), level < unlockLevel) << name << level;
        }
    }
}

TEST_F(HudTest, TheSettingsMenuSwitchesMusicAndSoundAndPauses) {
    std::vector<std::string> heard;
    Facade().AddMusicChangedEvent([&](bool isMuted) { heard.push_back(isMuted ? "music off" : "music on"); });
    Facade().AddSoundChangedEvent([&](bool isMuted) { heard.push_back(isMuted ? "sound off" : "sound on"); });
    Facade().AddBackButtonClickEvent([&](const EliminateStatisticsData&) { heard.push_back("pause"); });
    const auto tap = [](const char* name) {
        StepSeconds(0.6f);
        TapObject(Find(name));
    };
    Start(small);
    Facade().SetMusicAndSound(true, true);
    // The track number goes 0, 1, 2 through this test: turning the music back on moves to the next
    // track, and so does starting another level.
    EXPECT_EQ(Driver().Sounds().PlayingBackground(), 0);

    tap("Back");
    tap("Music");
    EXPECT_FALSE(Driver().Sounds().PlayingBackground());
    EXPECT_EQ(Find("Music").Find("Icon")->Get<Image>()->GetSprite().Name(), "muted_music");
    tap("Music");
    EXPECT_EQ(Driver().Sounds().PlayingBackground(), 1);
    tap("Sound");
    // The tap that turns sound off must already be silent, while the one that turns it on is
    // heard.
    EXPECT_EQ(Playing(Sound::ButtonClicked), 0);
    tap("Sound");
    EXPECT_EQ(Playing(Sound::ButtonClicked), 1);
    tap("Pause");
    EXPECT_EQ(heard, (std::vector<std::string>{"music off", "music on", "sound off", "sound on", "pause"}));

    tap("Back");
    TapCell({0, 1});
    StepSeconds(0.3f);
    EXPECT_FALSE(Find("Menu").IsActive());
    EXPECT_FALSE(Find("marker").IsActive()) << "the tap only closed the menu";
    EXPECT_TRUE(Driver().Interaction().IsOpen());

    Start(small);
    Facade().SetMusicAndSound(true, true);
    EXPECT_EQ(Driver().Sounds().PlayingBackground(), 2);
}

TEST_F(HudTest, EveryBoardTextFitsInEveryLanguage) {
    // Pixels of a 1080-pixel-wide screen: a text that has to shrink below this is too long for its place.
    constexpr float SMALLEST_READABLE = 30;
    using enum SystemLanguage;
    for (const auto language :
         {English, French, German, Japanese, Korean, Portuguese, Russian, Spanish, ChineseSimplified}) {
        SCOPED_TRACE(EnumName(language));
        Facade().SetLanguage(language);
        // Won at once, so that the banner shows too.
        Start(small, {.targets = {}});
        for (const Handle<Text>& text : Driver().Owner().GetAllInChildren<Text>()) {
            SCOPED_TRACE(text->Owner().Path() + ": " + text->GetText());
            EXPECT_TRUE(text->Layout().Fits());
            EXPECT_GE(text->Layout().FontSize(), SMALLEST_READABLE);
            EXPECT_TRUE(TextLayout::CanShow(text->GetText()));
        }
        const auto labels = Driver().Owner().GetAllInChildren<EliminateLocalizedText>();
        // Guards the loop below, which would pass without checking anything if no labels were
        // found.
        EXPECT_GT(labels.size(), 10U);
        for (const Handle<EliminateLocalizedText>& label : labels) {
            // A label writes either into a Text of the HUD or into a WorldText on the board, so
            // the one that is there is read.
            const auto text = label->Owner().Get<Text>();
            const std::string shown = text ? text->GetText() : label->Owner().Get<WorldText>()->Text();
            EXPECT_FALSE(shown.empty()) << label->Owner().Path();
            EXPECT_TRUE(TextLayout::CanShow(shown)) << label->Owner().Path();
        }
    }
}

class BoosterTest : public HudTest {
protected:
    BoosterTest() {
        Facade().AddUsedPropEvent([this](PropType booster) { used.push_back(booster); });
        Facade().AddBuyPropEvent([this](PropType booster) { wanted.push_back(booster); });
    }

    std::vector<PropType> used, wanted;
};

TEST_F(BoosterTest, TheHammerAndTheCrossCostAUseAndNoMove) {
    Start({"1 2 1 # H6", "3 1 4 # #", "5 4 3 # #"}, {.spawners = false});
    Facade().ChangePropCount(PropType::Hammer, 3);
    TapBooster(PropType::Hammer);
    EXPECT_TRUE(Find("PropMask").IsActive());
    TapCell({2, 0});
    // The first tap has used up the hammer. This one must neither break the 2 nor select it, which
    // is why the marker is checked below.
    TapCell({2, 1});
    Settle();
    EXPECT_EQ(Picture(), (Drawing{". 2 1 # H6", "3 1 4 # #", "5 4 3 # #"}));
    EXPECT_EQ(TextAt("Shelf/Hammer/Button/Badge/Count"), "2");
    EXPECT_FALSE(Find("PropMask").IsActive());
    EXPECT_FALSE(Find("marker").IsActive());

    UseBooster(PropType::Cross, {1, 1});
    // The cross takes the middle row and the second column, five pieces in all, and leaves 1, 5
    // and 3. The H6 is still there but is not counted as a base piece.
    EXPECT_EQ(Driver().GetAllBaseMatchItems().size(), 3u);
    EXPECT_EQ(used, (std::vector{PropType::Hammer, PropType::Cross}));
    EXPECT_EQ(Moves(), 20);
}

TEST_F(BoosterTest, ABoosterIsDisarmedByItsButtonAndAskedForAtZero) {
    Start({"1 . H6"}, {.spawners = false});
    UseBooster(PropType::Hammer, {0, 1});
    EXPECT_TRUE(Hud().IsHammerClicked()) << "there was nothing to hit";
    TapBooster(PropType::Hammer);
    EXPECT_FALSE(Hud().IsFunctionButtonClicked());
    EXPECT_FALSE(Find("PropMask").IsActive());

    // At zero the badge offers more instead of a count, and a tap reports the wish to buy without
    // arming the booster.
    Facade().ChangePropCount(PropType::Cross, 0);
    EXPECT_TRUE(Part("Shelf/CrossBooster/Button/Badge/Add").IsActive());
    TapBooster(PropType::Cross);
    EXPECT_FALSE(Hud().IsFunctionButtonClicked());
    EXPECT_EQ(wanted, std::vector{PropType::Cross});
    EXPECT_TRUE(used.empty());
}

TEST_F(BoosterTest, ABoosterArmedDuringTheLastCascadeIsPutAway) {
    // The swap clears three 1s with the only move: a target of 3 is won and one of 99 is lost, so
    // both endings have to disarm the hammer.
    for (const int wanted : {3, 99}) {
        Start({"2 1 H6", "1 2 1"}, {.moves = 1, .targets = {{Kind::Match1, wanted}}, .spawners = false});
        DragCell({1, 1}, {0, 1});
        StepSeconds(0.25f);
        TapBooster(PropType::Hammer);
        ASSERT_TRUE(Find("PropMask").IsActive());
        ASSERT_TRUE(StepUntil([] { return Driver().IsInWinState() || Driver().IsGameLose(); }));
        EXPECT_FALSE(Hud().IsFunctionButtonClicked());
        EXPECT_FALSE(Find("PropMask").IsActive());
    }
}

TEST_F(BoosterTest, TheHandSwapsAnyTwoCellsOnce) {
    Start({"1 2 3 4 # H6"}, {.spawners = false});
    TapBooster(PropType::Hand);
    TapCell({0, 0});
    StepSeconds(0.6f);
    TapCell({0, 0});
    StepSeconds(1);
    EXPECT_TRUE(used.empty()) << "the same cell twice is no swap";

    // The first cell is still chosen after the double choice, so this tap swaps 1 and 4. The
    // inputs after it come while the hand is at work and must change nothing, nor spend a second
    // hand.
    TapCell({0, 3});
    TapCell({0, 1});
    DragCell({0, 1}, {0, 2});
    TapBooster(PropType::Hand);
    Settle();
    EXPECT_EQ(Picture(), Drawing{"4 2 3 1 # H6"});
    EXPECT_EQ(used, std::vector{PropType::Hand});
    EXPECT_EQ(Hud().PropCount(PropType::Hand), 4);
    EXPECT_EQ(Moves(), 20);
}

TEST_F(BoosterTest, TwoSpecialsCombinedByHandCostAMoveAndGiveTheHandBack) {
    Start({"# # # H6", "V1 V2 # #"}, {.spawners = false});
    TapBooster(PropType::Hand);
    // The combination is paid for with a move, 20 to 19, so the hand is not spent and its count
    // stays at 5.
    Swap({0, 0}, {0, 1});
    EXPECT_TRUE(used.empty());
    EXPECT_EQ(Hud().PropCount(PropType::Hand), 5);
    EXPECT_EQ(Moves(), 19);
    EXPECT_FALSE(Hud().IsFunctionButtonClicked());
    EXPECT_FALSE(Find("PropMask").IsActive());
    TapBooster(PropType::Hand);
    EXPECT_TRUE(Hud().IsHandClicked());
}

TEST_F(BoosterTest, AGiftDuringPlayFliesIn) {
    Start(RandomBoard());
    Facade().SetLevelProps({{PrePropType::Exchange}, {}, false});
    // The gift is still on its way, so the board must not count it before it lands.
    EXPECT_EQ(Driver().GetItemCount(Exchange), 0);
    Settle();
    EXPECT_EQ(Driver().GetItemCount(Exchange), 1);
}

} // namespace

} // namespace EliminateModule::test
