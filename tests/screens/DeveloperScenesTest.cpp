/*
 * Opens three developer scenes from their templates and drives them with taps and key presses. The
 * fixture keeps the root of the loaded scene and finds its parts by name below it, so a test calls
 * Open before it asks for a Part. The checks read what the scene shows and logs, and for the board
 * also the shared Eliminate instance.
 */
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Global.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/board/Bot.h"
#include "support/board/DrawnLevel.h"

namespace EliminateModule::test {
namespace {

using namespace engine;
using namespace engine::test;

class DeveloperScenesTest : public EngineTest {
protected:
    void Open(const std::string& name) {
        scene = Template::Load("scenes/" + name).Instantiate();
        StepSeconds(1);
    }

    // The name must exist in the open scene, since the search result is dereferenced at once.
    Object& Part(std::string_view name) const { return *scene->FindDescendant(name); }
    void Press(const Object& button) const { Tap(Canvas::ScreenCenterOf(button)); }

    Handle<Object> scene;
};

TEST_F(DeveloperScenesTest, TheBoardScenePreviewsPlaysRevivesAndCloses) {
    // One move against a goal of 14 ends the first round lost, which the revive steps further down
    // need.
    InstallLevel(2, DrawLevel(RandomBoard(), {.moves = 1, .targets = {{EliminateItemType::Match1, 14}}, .colours = 4}));
    Open("board");
    Screenshot("scene_choice");
    // A text that is no number must not open the preview.
    Part("LevelInput").Get<InputField>()->SetText("one");
    Press(Part("Preview"));
    EXPECT_FALSE(Part("Pre").IsActive());

    Part("LevelInput").Get<InputField>()->SetText("1");
    Press(Part("Next"));
    EXPECT_EQ(Part("Pre").Find("Goals/Target1/Count")->Get<Text>()->GetText(), "14");
    Screenshot("scene_preview");
    Press(*Part("Pre").Find("OK"));
    ASSERT_EQ(Bot().Play(), Outcome::Lost);
    ASSERT_TRUE(StepUntil([&] { return Part("Lose").IsActive(); }));
    Screenshot("scene_lost");

    Press(Part("Buy"));
    // The lost round goes on with 20 more steps, so the second bot plays the same board to its
    // win.
    Eliminate::instance().AddSteps(20);
    Bot bot;
    bot.skipsBonus = true;
    ASSERT_EQ(bot.Play(), Outcome::Won);
    EXPECT_TRUE(Part("Win").IsActive());
    EXPECT_TRUE(Logged("[销毁元素统计：]\nMatch1:"));
    PressKey(Key::Back);
    EXPECT_FALSE(Eliminate::instance().Manager()->IsGameShowing());
    EXPECT_TRUE(Part("Choice").IsActive());
}

TEST_F(DeveloperScenesTest, ThePromptScenePlaysOnTheSpaceKey) {
    Open("prompt");
    PressKey(Key::Space);
    Tap({100, 100});
    StepSeconds(0.5f);
    EXPECT_GT(Part("Prompt").Get<Animator>()->NormalizedTime(), 0.788f);
}

TEST_F(DeveloperScenesTest, TheEventSceneLogsWhatItsListenersHear) {
    Open("events");
    EXPECT_TRUE(Logged("Message send Message to StarChestOpen ,MessageType StarChestOpen"));
    EXPECT_FALSE(Logged("MessageType BuyDiamond"));
}

} // namespace

} // namespace EliminateModule::test
