#include "shell/language/LocalText.h"

#include "engine/ui/Text.h"
#include "shell/GameStart.h"
#include "shell/language/LanguageService.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(LocalText);

void LocalText::OnEnable() {
    auto& languageChanged = GameStart::Instance().LanguageService().OnLanguageChanged();
    languageChanged.Unsubscribe(this);
    languageChanged.Subscribe(this, [this](auto, auto) { Refresh(); });
    Refresh();
}

void LocalText::Refresh() {
    Owner().Get<engine::Text>()->SetText(GameStart::Instance().LanguageService().GetLocalText(id));
}

} // namespace Tessel::Framework::MatchGame
