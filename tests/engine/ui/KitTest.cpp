/*
 * Builds one sheet of UI kit pieces from a single JSON template, gives each text new words, checks
 * that they fit, and takes a screenshot.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

using KitTest = EngineTest;

TEST_F(KitTest, EveryPieceIsBuiltAndHoldsItsWords) {
    const Handle<Object> sheet = Template::Parse("sheet", R"({"Canvas": {}, "Image": {"sprite": "kit/panel"},
        "LayoutGroup": {"direction": "Grid", "columns": 2, "spacing": 30}, "children": {
            "ribbon": {"extends": "kit/ribbon"}, "close": {"extends": "kit/close"},
            "button": {"extends": "kit/button"}, "round": {"extends": "kit/round_button"},
            "video": {"extends": "kit/video_button"}, "counter": {"extends": "kit/counter"},
            "coins": {"extends": "kit/coin_button", "with": {"colour": "orange"}}, "timer": {"extends": "kit/timer"},
            "progress": {"extends": "kit/progress", "children": {"Fill": {"Image": {"fillAmount": 0.6}}}},
            "badge": {"extends": "kit/badge"}, "bubble": {"extends": "kit/bubble"}, "switch": {"extends": "kit/switch"},
            "label": {"extends": "kit/label"}, "input": {"extends": "kit/input"},
            "number": {"extends": "kit/number"}, "rays": {"extends": "kit/rays", "size": 300}}})")
                                     .Instantiate();
    const auto texts = sheet->GetAllInChildren<Text>();
    // A text under the badge gets a short number, told apart by the name of the object above it.
    // The other pieces have to hold the longer words.
    for (const Handle<Text>& text : texts)
        text->SetText(text->Owner().Parent()->Name() == "badge" ? "12" : "Play 900");
    // The words changed after the sheet was built, so frames are run before the layout is checked
    // and the picture taken.
    StepFrames(2);
    for (const Handle<Text>& text : texts)
        EXPECT_TRUE(text->Layout().Fits()) << text->Owner().Path();
    Screenshot("kit");
}

} // namespace
} // namespace engine::test
