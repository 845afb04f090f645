/*
 * Writes the text of its id into the Text on the same object, at once when enabled or given a new
 * id, and again on each language change while enabled.
 */
#include "shell/language/LocalText.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "shell/GameStart.h"
#include "shell/language/LanguageService.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(LocalText);

void LocalText::Describe(engine::Fields& f) {
    f.Required("id", id);
}

void LocalText::SetId(int value) {
    id = value;
    Refresh();
}

void LocalText::OnEnable() {
    GameStart::Instance().LanguageService().OnLanguageChanged().Subscribe(this, [this](auto, auto) { Refresh(); });
    // A change made while disabled was not heard, so the text may be stale.
    Refresh();
}

void LocalText::OnDisable() {
    GameStart::Instance().LanguageService().OnLanguageChanged().Unsubscribe(this);
}

void LocalText::Refresh() {
    Owner().Get<engine::Text>()->SetText(GameStart::Instance().LanguageService().GetLocalText(id));
}

} // namespace Tessel::Framework::MatchGame
