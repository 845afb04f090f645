/*
 * Builds small UI scenes from JSON, feeds them simulated input, and checks what was clicked and
 * what state the widgets are in. Build makes the scene, has its buttons write their names to a
 * shared string when clicked, and steps frames before the test goes on. ClicksAfterTap taps and
 * empties that string, so one check doesn't see the clicks of another.
 */
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

constexpr Vec2 Middle = ScreenSize * 0.5f;

class WidgetsTest : public EngineTest, public Tracked {
protected:
    void Build(const std::string& scene) {
        root = Template::Parse("scene", scene).Instantiate();
        // Buttons are sought once, right after the scene is made, so one added later would not be
        // recorded.
        for (const Handle<Button>& button : root->GetAllInChildren<Button>())
            button->clicked.Subscribe(this, [this, button] { clicks += button->Owner().Name() + " "; });
        StepFrames();
    }
    void BuildOverlay(const std::string& children) { Build(R"({"Canvas": {}, "children": )" + children + "}"); }

    // The name must be in the scene, as the result is dereferenced at once.
    Object& Named(std::string_view name) const { return *root->FindDescendant(name); }
    Vec2 CenterOf(std::string_view name) const { return Canvas::ScreenCenterOf(Named(name)); }
    std::string ClicksAfterTap(Vec2 position) {
        Tap(position);
        return std::exchange(clicks, "");
    }

    Handle<Object> root;
    std::string clicks;
};

TEST_F(WidgetsTest, AClickGoesToTheFrontmostThingThatCatchesIt) {
    BuildOverlay(R"({
        "Back": {"size": 600, "Button": {}, "children": {"Icon": {"position": [400, 0], "size": 100, "Image": {}}}},
        "Front": {"size": 100, "Button": {}},
        "Cover": {"position": [0, 200], "size": 100, "Image": {}},
        "Glow": {"position": [0, -200], "size": 100, "Image": {"raycastTarget": false}},
        "Words": {"position": [-200, 0], "size": 100, "Text": {"text": "a"}},
        "Window": {"position": [200, 200], "size": 20, "RectClip": {}, "children": {"Cut": {"size": 150, "Button": {}}}}})");
    // Back reaches 300 from the middle, so at (400, 0) its child Icon catches the tap and Back
    // gets the click. Cover has no button and swallows the tap, while Glow and Words let it
    // through. Cut would reach (250, 250), but Window clips it to 10 around (200, 200), so that
    // tap falls to Back.
    const std::pair<Vec2, std::string> cases[] = {
        {{0, 0}, "Front "},   {{400, 0}, "Back "},  {{0, 200}, ""},        {{0, -200}, "Back "},
        {{-200, 0}, "Back "}, {{200, 200}, "Cut "}, {{250, 250}, "Back "}, {{0, 700}, ""},
    };
    for (const auto& [offset, expected] : cases)
        EXPECT_EQ(ClicksAfterTap(Middle + offset), expected) << offset.x << ", " << offset.y;
}

TEST_F(WidgetsTest, AGroupEitherSwallowsClicksOrLetsThemThrough) {
    BuildOverlay(R"({"Back": {"size": 100, "Button": {}},
                     "Group": {"CanvasGroup": {}, "children": {"Front": {"size": 100, "Button": {}}}}})");
    // A group that isn't interactable still catches the tap, so Back gets nothing until the group
    // stops blocking raycasts.
    Named("Group").Get<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(ClicksAfterTap(Middle), "");
    Named("Group").Get<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(ClicksAfterTap(Middle), "Back ");
    Named("Back").Get<Button>()->SetInteractable(false);
    EXPECT_EQ(ClicksAfterTap(Middle), "");
}

TEST_F(WidgetsTest, AButtonGivesWayAndComesBackButOnlyAReleaseOnItClicks) {
    // The scale of 2 shows that the button returns to its own scale and not to 1. It then reaches
    // 100 from the middle, so a release 300 away is off it.
    BuildOverlay(R"({"A": {"size": 100, "scale": 2, "Button": {}}})");
    Input& input = Global<Input>();
    input.Press(Middle);
    StepFrames(10);
    EXPECT_LT(Named("A").LocalScale().x, 2);
    input.Release(Middle + Vec2(300, 0));
    StepFrames(10);
    EXPECT_EQ(Named("A").LocalScale().x, 2);

    input.Press(Middle);
    StepFrames(3);
    input.Cancel();
    StepFrames(1);
    // Hidden one frame after the cancel, the button must be at its full scale and not at one on
    // the way back.
    Named("A").SetActive(false);
    EXPECT_EQ(Named("A").LocalScale().x, 2);
    EXPECT_EQ(clicks, "");
}

TEST_F(WidgetsTest, CanvasesFollowTheirCamerasAndComeBeforeColliders) {
    // Wide and Tall overlap in the middle: Wide wins by the depth of its camera, though Tall's
    // canvas has order 9. Raised overlaps Wide too, and wins by its own sorting although Wide is
    // the later sibling.
    Build(R"({"children": {
        "High": {"position": [-200, -200], "Camera": {"size": 5, "depth": 1}},
        "Low": {"Camera": {"size": 9.6}, "ColliderRaycaster": {}},
        "Field": {"BoxCollider": {"size": 50}}, "Tree": {"position": [0, 3], "BoxCollider": {"size": 2}},
        "OnHigh": {"Canvas": {"camera": "High"}, "children": {
            "Raised": {"position": [300, 0], "size": 100, "Button": {}, "Canvas": {"ownSorting": true, "order": 1}},
            "Wide": {"size": [800, 100], "Button": {}}}},
        "OnLow": {"Canvas": {"camera": "Low", "order": 9}, "children": {"Tall": {"size": [100, 500], "Button": {}}}}}})");
    EXPECT_LT(Distance(CenterOf("Raised"), Middle + Vec2(300, 0)), 0.1f);
    EXPECT_EQ(ClicksAfterTap(Middle), "Wide ");
    EXPECT_EQ(ClicksAfterTap(Middle + Vec2(300, 0)), "Raised ");
    const EventSystem& events = Global<EventSystem>();
    // Tall ends 250 above the middle, so 230 hits it before the Field behind. 330 is past Tall and
    // hits Tree, and at 600 only Field is left.
    EXPECT_EQ(events.HitAt(Middle + Vec2(0, 230))->Name(), "Tall");
    EXPECT_EQ(events.HitAt(Middle + Vec2(0, 330))->Name(), "Tree");
    EXPECT_EQ(events.HitAt(Middle + Vec2(0, 600))->Name(), "Field");
    EXPECT_FALSE(events.UIAt(Middle + Vec2(0, 330)));
}

TEST_F(WidgetsTest, GroupedTogglesKeepExactlyOneOn) {
    BuildOverlay(R"({"Group": {"ToggleGroup": {}, "LayoutGroup": {}, "children": {
        "A": {"size": 100, "Toggle": {"isOn": true, "whenOn": "Tick"}, "children": {"Tick": {}}},
        "B": {"size": 100, "Toggle": {}}}}})");
    Tap(CenterOf("B"));
    // The second tap is on a toggle that is already on, and must not leave the group with none.
    Tap(CenterOf("B"));
    EXPECT_TRUE(Named("B").Get<Toggle>()->IsOn());
    EXPECT_FALSE(Named("A").Get<Toggle>()->IsOn());
    EXPECT_FALSE(Named("Tick").IsActive());
}

TEST_F(WidgetsTest, AFieldTakesTypingOnlyWhileEditedAndErasesWholeCharacters) {
    BuildOverlay(R"({"Field": {"size": 200, "Text": {}, "InputField": {"label": ".", "maxLength": 5}}})");
    std::vector<std::string> results;
    Named("Field").Get<InputField>()->editingEnded.Subscribe(this, [&](const auto& text) { results.push_back(text); });
    Global<Input>().Type("no");
    StepFrames();
    Tap(Middle);
    // maxLength counts bytes: the 1 and two ж of two bytes each make 5, so the third is left out.
    // Backspace takes both bytes of a ж. The tap in the corner ends the editing, which reports the
    // text once.
    Global<Input>().Type("1жжж");
    StepFrames();
    PressKey(Key::Backspace);
    Tap({10, 10});
    EXPECT_EQ(results, std::vector<std::string>{"1ж"});
    EXPECT_EQ(Named("Field").Get<Text>()->GetText(), "1ж");
}

TEST_F(WidgetsTest, ASliderFollowsThePointerWithinItsEnds) {
    BuildOverlay(R"({"Bar": {"size": [400, 40], "Slider": {}}})");
    // The bar runs 200 to either side of the middle, so 100 to the right is 300 of 400, or 0.75.
    // The drag ends 300 past the left end and is held at 0.
    Tap(Middle + Vec2(100, 0));
    EXPECT_FLOAT_EQ(Named("Bar").Get<Slider>()->Value(), 0.75f);
    Drag(Middle, Middle - Vec2(500, 0));
    EXPECT_EQ(Named("Bar").Get<Slider>()->Value(), 0);
}

TEST_F(WidgetsTest, DraggingAListScrollsItInsteadOfClickingAndItSettlesWithinItsEnds) {
    BuildOverlay(R"({"List": {"extends": "kit/list", "size": [400, 400], "children": {
        "Content": {"LayoutGroup": {"spacing": 0, "padding": 0}, "children": {"Row{1..5}": {"size": 200, "Button": {}}}}}}})");
    ScrollView& list = *Named("List").Get<ScrollView>();
    // Five rows of 200 make 1,000, of which 400 are in view, so 600 are left to scroll.
    EXPECT_EQ(list.MaxOffset(), 600);
    // The pointer moves 380, and the list goes on to its end at 600 by itself. The drag starts on
    // a row, which is a button, and must not click it.
    Drag(Middle - Vec2(0, 190), Middle + Vec2(0, 190), 5);
    StepSeconds(3);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(list.Offset(), 600, 0.1);
    EXPECT_EQ(ClicksAfterTap(Middle - Vec2(0, 100)), "Row5 ");

    list.CenterOn(Named("Row3"));
    EXPECT_NEAR(CenterOf("Row3").y, Middle.y, 0.1);
    Global<Input>().Scroll(9);
    StepFrames();
    EXPECT_NEAR(list.Offset(), 0, 0.1);
}

TEST_F(WidgetsTest, AGridCentresItsLinesAndSkipsWhatIsHiddenOrIgnored) {
    BuildOverlay(R"({"Grid": {"size": [500, 0],
        "LayoutGroup": {"direction": "Grid", "columns": 2, "spacing": [20, 10], "padding": 5, "fit": true},
        "children": {"Off": {"size": 100, "active": false}, "Free": {"size": 100, "LayoutIgnore": {}},
                     "Cell{1..3}": {"size": 100}}}})");
    // Two lines of 100, a gap of 10 and a padding of 5 above and below make 220. A full line is
    // 220 wide, which puts its cells 60 to either side, and the third cell, alone in its line,
    // sits at 0.
    EXPECT_EQ(Named("Grid").Size(), Vec2(500, 220));
    EXPECT_EQ(Named("Cell1").LocalPosition(), Vec2(-60, 55));
    EXPECT_EQ(Named("Cell2").LocalPosition(), Vec2(60, 55));
    EXPECT_EQ(Named("Cell3").LocalPosition(), Vec2(0, -55));
    EXPECT_EQ(Named("Free").LocalPosition(), Vec2(0, 0));
}

TEST_F(WidgetsTest, ATextShrinksIntoItsRectangleAndFollowsItsSize) {
    BuildOverlay(R"({"Label": {"size": [200, 70], "Text": {"text": "Weiterspielen", "fontSize": 50}}})");
    const Text& text = *Named("Label").Get<Text>();
    EXPECT_TRUE(text.Layout().Fits());
    EXPECT_LT(text.Layout().FontSize(), 50);
    // No frame is run after this, so the layout has to follow the new size as soon as it is asked
    // for.
    Named("Label").SetSize({text.PreferredWidth() + 1, 70});
    EXPECT_EQ(text.Layout().FontSize(), 50);
}

} // namespace
} // namespace engine::test
