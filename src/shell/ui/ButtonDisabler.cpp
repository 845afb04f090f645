/*
 * Switches a button between its normal and grey look. The first SetEnabled call records the text
 * colours, and each call computes its colours from that record, so repeated greying never loses
 * the originals.
 */
#include "shell/ui/ButtonDisabler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameStart.h"
#include "shell/ui/MaterialService.h"
#include "shell/ui/MaterialUtils.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

Color ButtonDisabler::GetGrayColor(Color color) {
    // Green weighs most: pure green gives 0.707 and pure red 0.22. The weights add up to 0.998, so
    // white stays just below 1.
    const float light = 0.22f * color.r + 0.707f * color.g + 0.071f * color.b;
    return {light, light, light, 1};
}

void ButtonDisabler::SetEnabled(bool enabled) {
    button->SetInteractable(enabled);
    MaterialUtils::SetImageMaterialInChildrens(
        button->Owner(), enabled ? Material() : GameStart::Instance().MaterialService().ImageGrayMat());

    // Must run before the colours below are written, or grey could be recorded as the original.
    // Texts that appear later are not in the record and keep their colours.
    if (!std::exchange(isInitialized, true))
        RecordTextColors();
    const auto shown = [enabled](Color color) { return enabled ? color : GetGrayColor(color); };
    for (const TextColor& recorded : textColors) {
        TextLook& look = recorded.text->Look();
        look.color = shown(recorded.textColor);
        look.shadowColor = shown(recorded.shadowColor);
        look.outlineColor = shown(recorded.outlineColor);
        // Written only where a bottom colour was recorded, so a text without one does not gain
        // one.
        if (recorded.bottomColor)
            look.bottomColor = shown(*recorded.bottomColor);
    }
}

void ButtonDisabler::RecordTextColors() {
    for (const Handle<Text>& text : MaterialUtils::ActiveInChildren<Text>(button->Owner())) {
        const TextLook& look = text->Look();
        textColors.push_back({text, look.color, look.bottomColor, look.shadowColor, look.outlineColor});
    }
}

} // namespace Tessel::Framework::MatchGame
