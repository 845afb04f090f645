/*
 * Plays scripted lessons on a real board and checks what a step shows, which touches it lets
 * through and how it ends. StepOn builds a step, Teach loads a level that carries the steps and
 * starts counting completions, and each test then sends touches through the fixture's helpers.
 * Settle comes between most actions, because a step needs time to appear and pieces need time to
 * land. Places are {h, w} with row 0 at the bottom, while drawings list the top row first.
 */
#include "board/presentation/hud/EliminateCoverUI.h"
#include "board/presentation/texts/EliminateLocalization.h"
#include "board/presentation/tutorial/EliminateTutoral.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/board/BoardTest.h"
#include "support/board/Bot.h"
#include "support/board/FeatureBoards.h"

#include <functional>

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;

// Builds a step whose lit cells and touchable cells are the same. The cells {0, 1} and {1, 1}
// become the lists H {0, 1} and W {1, 1}, paired by index. Without cells or a booster the step
// asks for nothing in particular, and a touch closes it.
TutoralWave StepOn(const std::vector<GridPlace>& cells, PropType booster = PropType::None) {
    TutoralWave wave{.imageInfo = "dialog", .info = "lesson", .infoW = 8, .infoH = 4, .uiProp = booster};
    for (const GridPlace cell : cells) {
        wave.interactGridsH.push_back(cell.h);
        wave.interactGridsW.push_back(cell.w);
    }
    wave.showGridsH = wave.interactGridsH;
    wave.showGridsW = wave.interactGridsW;
    return wave;
}

struct Gesture {
    const char* gesture;
    std::function<void()> play;
};

// The two ways of making the swap of (0, 1) with (1, 1), which matches.
std::vector<Gesture> LessonSwaps() {
    return {{"a drag over a swap that matches", [] { DragCell({0, 1}, {1, 1}); }},
            {"a tap, then a tap on its neighbour", [] {
                 TapCell({0, 1});
                 TapCell({1, 1});
             }}};
}

class TutoralTest : public BoardTest {
protected:
    // On the board drawn first there are two moves: (0, 1) with (1, 1), and (0, 5) with (1, 5).
    void Teach(std::vector<TutoralWave> waves, const Drawing& board = {"1 2 1 # 3 4 3 # #", "3 1 4 # 5 3 2 # H6"}) {
        auto level = DrawLevel(board, {.spawners = false});
        level.tutoralData.waves = std::move(waves);
        ASSERT_EQ(Load(level), LoadingState::OK);
        // Subscribed before the prompt is skipped, so that a lesson ended by the very first touch
        // is counted too.
        Facade().AddOnTutoralCompletedEvent([this] { ++completions; });
        SkipPrompt();
    }

    static void WriteTexts(std::string_view language, std::string_view entries) {
        // Format turns the doubled braces into single ones, so the entries end up inside one
        // object with a "datas" array.
        Assets::Override(Format("{}/{}.json", EliminateConst::LOCALIZATION_PATH, language),
                         Format("{{\"datas\": [{}]}}", entries));
    }

    // A pixel with alpha 0 is a hole in the dark mask. The point must lie within the screen, since
    // it is used as an index without a check.
    static bool IsLit(Vec2 screenPoint) {
        Bitmap mask = Find("TutoralMask").Get<Image>()->GetSprite().GetTexture()->Pixels();
        // Screen points count upwards from the bottom and bitmap rows downwards from the top, so y
        // is turned over: a point a quarter of the way up reads the row three quarters of the way
        // down.
        const Vec2 pixel =
            Vec2(screenPoint.x, ScreenSize.y - screenPoint.y) / ScreenSize * Vec2(mask.width, mask.height);
        return mask.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y))[3] == 0;
    }

    int completions = 0;
};

TEST_F(TutoralTest, AStepLightsItsCellsPointsAndAllowsOnlyItsSwap) {
    // The key is there twice to show that the later entry wins, and the semicolon in its value
    // must come out as a line break.
    WriteTexts("English", R"({"key": "lesson", "value": "old"}, {"key": "lesson", "value": "Swap;these"})");
    TutoralWave wave = StepOn({{0, 1}, {1, 1}});
    wave.isInOrder = true;
    Teach({wave});
    Settle();
    EXPECT_EQ(Find("Info").Get<Text>()->GetText(), "Swap\nthese");
    // The hand points from (0, 1) to (1, 1), and h grows upwards.
    EXPECT_EQ(Find("HandHook").Find("Hand")->Get<Animator>()->StateName(), "up");
    EXPECT_FALSE(Facade().IsNormalGameState());
    // The mask gets its pixels from the display, which a screenshot opens.
    Screenshot("tutorial_step");
    EXPECT_TRUE(IsLit(ScreenPointOf({1, 1})));
    EXPECT_FALSE(IsLit(ScreenPointOf({1, 2})));

    // Four things the step must refuse: another swap that would match, its own swap in reverse
    // order, a special piece and a booster. The 20 moves stay untouched.
    Swap({0, 5}, {1, 5});
    Swap({1, 1}, {0, 1});
    Fire({0, 8});
    TapBooster(PropType::Hammer);
    EXPECT_FALSE(Hud().IsHammerClicked());
    EXPECT_EQ(Moves(), 20);
    EXPECT_EQ(completions, 0);

    // The lesson's own swap ends it, after which the swap refused before is accepted: 20 moves
    // less 2 leaves 18.
    Swap({0, 1}, {1, 1});
    EXPECT_FALSE(Find("TutoralMask").IsActive());
    EXPECT_FALSE(Find("HandHook").IsActive());
    Swap({0, 5}, {1, 5});
    EXPECT_EQ(Moves(), 18);
    EXPECT_EQ(completions, 1);
}

TEST_F(TutoralTest, ALitCellLightsTheArrowOfItsExit) {
    // Built by hand instead of through Teach, because the exits have to be in the level before it
    // is loaded.
    auto level = DrawLevel({"1 2 1 # 3 4 3 # #", "3 1 4 # 5 3 2 # H6"}, {.spawners = false});
    AddExit(level, {0, 1}, DoughNut);
    AddExit(level, {0, 5}, DoughNut);
    level.tutoralData.waves = {StepOn({{0, 1}, {1, 1}})};
    ASSERT_EQ(Load(level), LoadingState::OK);
    SkipPrompt();
    Settle();
    Screenshot("tutorial_exit");
    // The arrow stands beyond the cell's lower edge.
    const auto arrowOf = [](GridPlace place) {
        return Driver().mainCamera->WorldToScreenPoint(Driver().GetGridPosition(place.h, place.w) + Vec2(0, -0.95f));
    };
    EXPECT_TRUE(IsLit(arrowOf({0, 1})));
    EXPECT_FALSE(IsLit(arrowOf({0, 5})));
}

TEST_F(TutoralTest, ATapFramesOnlyACellThatTheStepLetsBeTouched) {
    Teach({StepOn({{0, 1}, {1, 1}})});
    Settle();
    const Object& frame = Find("marker");
    // This cell has a piece that could be swapped, so only the lesson can keep the frame away.
    TapCell({0, 5});
    EXPECT_FALSE(frame.IsActive()) << "the lesson leaves that cell dark";
    TapCell({0, 1});
    ASSERT_TRUE(frame.IsActive());
    EXPECT_LT(Distance(frame.Position(), Cell({0, 1})->Position()), 0.01f);

    // The second tap makes the swap with (0, 1), which was framed by the first, and so ends the
    // lesson.
    TapCell({1, 1});
    Settle();
    ASSERT_EQ(completions, 1);
    TapCell({0, 5});
    EXPECT_TRUE(frame.IsActive()) << "after the lesson every tapped cell is framed";
}

TEST_F(TutoralTest, ATapOnACellThatTheStepRefusesLeavesNothingForTheLessonsSwap) {
    // Both refused cells are neighbours of (0, 1). If a refused tap were remembered as a
    // selection, the lesson's first touch would be taken as a swap with it, and the lesson would
    // not end with one move spent.
    for (const bool isInOrder : {true, false})
        for (const GridPlace refused : {GridPlace{0, 0}, GridPlace{0, 2}})
            for (const auto& [gesture, play] : LessonSwaps()) {
                SCOPED_TRACE(Format("{} after a tap on ({}, {}){}", gesture, refused.h, refused.w,
                                    isInOrder ? ", in order" : ""));
                // All eight rounds share one fixture, so the count starts again in each.
                completions = 0;
                TutoralWave wave = StepOn({{0, 1}, {1, 1}});
                wave.isInOrder = isInOrder;
                Teach({wave});
                Settle();
                TapCell(refused);
                EXPECT_FALSE(Find("marker").IsActive());
                play();
                Settle();
                EXPECT_EQ(completions, 1);
                EXPECT_EQ(Moves(), 19);
            }
}

// A tap on the step's special, then its drag: the drag's touch is no double tap when the step takes no taps.
TEST_F(TutoralTest, ATouchThatTheStepRefusesAsADoubleTapStillBeginsItsDrag) {
    Teach({StepOn({{0, 0}, {0, 1}})}, {"1 2 3 4 5 1", "H1 H2 4 5 1 2"});
    Settle();
    // The drag that follows presses the same cell again, which looks like a second tap. The step
    // has not enabled taps, so the press must still count as the start of the drag that joins the
    // two specials.
    TapCell({0, 0});
    DragCell({0, 0}, {0, 1});
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Moves(), 19);
}

TEST_F(TutoralTest, BoosterLessonsAreFreeAndTheBotFollowsThem) {
    TutoralWave doubleTap = StepOn({{0, 8}});
    doubleTap.enableTap = true;
    // Nine steps, one bot move each: a plain touch, then the hand and its two cells, the hammer
    // and its cell, the cross and its cell, and last a double tap on the H6.
    Teach({StepOn({}), StepOn({}, PropType::Hand), StepOn({{0, 0}}), StepOn({{0, 2}}), StepOn({}, PropType::Hammer),
           StepOn({{1, 6}}), StepOn({}, PropType::Cross), StepOn({{1, 4}}), doubleTap});
    // With no hammer in stock the lesson must still let one be used.
    Facade().ChangePropCount(PropType::Hammer, 0);
    Facade().AddUsedPropEvent([](PropType) { ADD_FAILURE() << "a use was charged"; });
    Bot bot;
    for (int step = 0; step < 4; ++step)
        bot.PlayOneMove();
    Settle();
    // The hand has exchanged (0, 0) with (0, 2), which are not neighbours, so the 4 now lies where
    // the 3 was.
    EXPECT_EQ(KindAt({0, 0}), Match4);
    for (int step = 0; step < 5; ++step) {
        // Checked before each move, so that the lesson can end only with the ninth.
        EXPECT_EQ(completions, 0);
        bot.PlayOneMove();
    }
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Hud().PropCount(PropType::Hand), 5);
}

TEST_F(TutoralTest, AButtonLiftedByTheLastStepGoesBack) {
    Teach({StepOn({}, PropType::Hammer)});
    const Vec2 place = Hud().GetPropScreenPosition(PropType::Hammer).ScreenPosition();
    Settle();
    // While the step shows, the button hangs under another parent, yet it must stay at the same
    // spot on the screen.
    EXPECT_FALSE(Find("Hammer").Find("Button"));
    EXPECT_LT(Distance(Hud().GetPropScreenPosition(PropType::Hammer).ScreenPosition(), place), 0.1f);
    TapBooster(PropType::Hammer);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Find("Hammer").Find("Button"));
    EXPECT_LT(Distance(Hud().GetPropScreenPosition(PropType::Hammer).ScreenPosition(), place), 0.1f);
}

TEST_F(TutoralTest, ATouchBeforeTheLastStepAppearsEndsItCleanly) {
    Teach({StepOn({})});
    // There is no Settle before this tap, so it arrives while the step is still on its way in.
    Tap({540, 1420});
    StepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Find("TutoralMask").IsActive());
}

TEST_F(TutoralTest, TheTouchThatClosesAStepDoesNothingToThePieces) {
    // The first two gestures would match and the third would fire a special piece, so a touch that
    // got past the closing step would show in the picture or the moves.
    std::vector<Gesture> gestures = LessonSwaps();
    gestures.push_back({"a double tap on a special piece", [] { DoubleTapCell({0, 8}); }});
    for (const auto& [gesture, play] : gestures) {
        SCOPED_TRACE(gesture);
        completions = 0;
        Teach({StepOn({})});
        Settle();
        const Drawing before = Picture();
        play();
        Settle();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Moves(), 20);
        EXPECT_EQ(Picture(), before);
    }
}

TEST_F(TutoralTest, HidingALessonReleasesTheDialogsThatItLoaded) {
    Teach({StepOn({{0, 1}, {1, 1}}), StepOn({{0, 5}, {1, 5}})});
    Settle();
    ASSERT_EQ(Find("TutoralHint").ChildCount(), 1);
    const Template dialog = Template::Find(Format("{}tutoral/dialog", EliminateConst::ASSET_ROOT));
    EXPECT_TRUE(resources.released.empty());

    // Each step loads its own dialog, so the releases rise by one per finished step, from 0 to 1
    // to 2.
    Swap({0, 1}, {1, 1});
    ASSERT_EQ(resources.released.size(), 1u);
    EXPECT_EQ(AssetAs<Template>(resources.released[0]), dialog);
    Settle();
    Swap({0, 5}, {1, 5});
    EXPECT_EQ(resources.released.size(), 2u);
    Settle();
    EXPECT_EQ(resources.released.size(), 2u) << "the finished lesson has nothing left to release";
}

TEST_F(TutoralTest, FaultyStepsAreSkippedOver) {
    // One step with many faults: (0, 3) is a hole, (30, 2) is far off the board, the booster is a
    // bare number, the lists of shown cells differ in length and the picture's path climbs out of
    // its folder. A tap must still end the lesson.
    TutoralWave wave = StepOn({{0, 3}, {30, 2}}, static_cast<PropType>(7));
    wave.showGridsH.push_back(1);
    wave.imageInfo = "../tutoral/dialog";
    Teach({wave});
    Settle();
    EXPECT_TRUE(Logged("does not have"));
    EXPECT_EQ(Find("TutoralHint").ChildCount(), 0);
    Tap({540, 1420});
    EXPECT_EQ(completions, 1);
}

TEST_F(TutoralTest, TextsFollowTheLanguageWithoutAFallback) {
    Facade().SetLanguage(SystemLanguage::German);
    Start({"H6"});
    EXPECT_EQ(Find("Moves").Find("Title")->Get<Text>()->GetText(), "Züge");

    // The error and the missing file are announced before the language changes, because the switch
    // itself looks for the texts. The title then stays empty and does not keep the German word.
    ExpectError("找不到本地化语言Japanese");
    resources.missing = {"Japanese"};
    Facade().SetLanguage(SystemLanguage::Japanese);
    Start({"H6"});
    EXPECT_EQ(Find("Moves").Find("Title")->Get<Text>()->GetText(), "");
}

} // namespace

} // namespace EliminateModule::test
