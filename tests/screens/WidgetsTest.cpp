/*
 * Tries three widgets on objects built from inline templates: a slider, a reward item and an
 * animated gift box. Each test instantiates its object, calls the widget directly and reads the
 * result from the components beside or below it. Frames are stepped only where a widget moves over
 * time, and the expected values then depend on how many have passed.
 */
#include "board/presentation/EliminateSlider.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/EliminateShowItem.h"
#include "screens/widgets/GiftBoxAnimation.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using WidgetsTest = engine::test::EngineTest;

TEST_F(WidgetsTest, ASliderMapsItsValueAndItsMoveEndsExactly) {
    const auto object =
        Template::Parse("slider", R"({"Image": {}, "EliminateSlider": {"fill": ".", "min": 0.2, "max": 0.8}})")
            .Instantiate();
    const auto slider = object->Get<EliminateModule::EliminateSlider>();
    int changes = 0;
    slider->AddValueChangedListener(object.Get(), [&](float) { ++changes; });
    slider->SetValue(1);
    slider->SetValue(1);
    // Setting the same value again must not tell the listeners a second time.
    EXPECT_EQ(changes, 1);
    // The value is mapped into the range from min to max: 0.2 + 1 * (0.8 - 0.2) = 0.8.
    EXPECT_FLOAT_EQ(object->Get<Image>()->FillAmount(), 0.8f);

    slider->SetValueWithAnimation(0.4f);
    // The way from 1 to 0.4 is 0.6 long, and after 24 frames half of it, 0.3, is done. The move
    // below is as long, so 51 frames are enough for it.
    StepFrames(24);
    EXPECT_NEAR(slider->Value(), 0.7f, 0.001f);
    // 0.7 + (0.1 - 0.7) is not 0.1 in floats.
    slider->SetValue(0.7f);
    slider->SetValueWithAnimation(0.1f);
    StepFrames(51);
    EXPECT_EQ(slider->Value(), 0.1f);
    slider->SetValue(0.9f);
    StepFrames(5);
    EXPECT_EQ(slider->Value(), 0.9f) << "a move that has ended writes no more";
}

TEST_F(WidgetsTest, ARewardItemKeepsItsIconsProportions) {
    const auto object = Template::Parse("item", R"({"EliminateShowItem": {"image": "Icon", "text": "Count"},
        "children": {"Icon": {"Image": {}}, "Count": {"Text": {}}}})")
                            .Instantiate();
    const auto item = object->Get<EliminateShowItem>();
    const Sprite icon = Sprite::Load("shop/heart");
    item->Show(icon, 3, 64);
    EXPECT_EQ(object->Find("Icon")->Size(), Vec2(64, 60));
    item->Show(icon, 4);
    EXPECT_EQ(object->Find("Icon")->Size(), icon.Size());
    item->Show(icon, 5, 10, false);
    // With the last argument false the count of 5 is not written: the text keeps the x4 of the
    // call before, and both parts are switched off.
    EXPECT_EQ(object->GetInChildren<Text>()->GetText(), "x4");
    EXPECT_FALSE(object->GetInChildren<Text>()->IsEnabled() || object->GetInChildren<Image>()->IsEnabled());
}

TEST_F(WidgetsTest, TheGiftBoxBurstsOpenBeforeItCompletes) {
    const auto object =
        Template::Parse("box", R"({"RigGraphic": {"rig": "animations/giftbox.json"}, "GiftBoxAnimation": {}})")
            .Instantiate();
    const auto box = object->Get<GiftBoxAnimation>();
    // Skin numbers start at zero while the names start at one, so 4 selects giftbox5. The number 5
    // is refused with a log line and leaves that skin in place.
    box->SetBoxSkin(4);
    box->SetBoxSkin(5);
    EXPECT_EQ(object->Get<Rig>()->SkinName(), "giftbox5");
    EXPECT_TRUE(Logged("宝箱动画设置皮肤失败"));

    std::string heard;
    box->onBoxOpenAction.Subscribe(object.Get(), [&] { heard += "open "; });
    box->onBoxJumpOpenAction.Subscribe(object.Get(), [&] { heard += "jump "; });
    box->PlayFallOpenAnimation([&] { heard += "fallen "; });
    StepSeconds(4);
    box->PlayJumpOpenAnimation([&] { heard += "jumped"; });
    StepSeconds(4);
    // For both animations the event of the opening comes before the callback of the end.
    EXPECT_EQ(heard, "open fallen jump jumped");
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
