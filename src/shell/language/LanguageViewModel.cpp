/*
 * Keeps the window's title in the current language while it is shown, and turns a toggle that goes
 * on into a language change. The change comes back through the service's event, which refreshes
 * the title.
 */
#include "shell/language/LanguageViewModel.h"

#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/language/LanguageService.h"

namespace Tessel::Framework::MatchGame {

namespace {

constexpr int TitleText = 1;

LanguageService& Languages() {
    return GameStart::Instance().LanguageService();
}

} // namespace

void LanguageViewModel::OnShow() {
    // Catches up with a change made while there was no subscription.
    RefreshTitle();
    Languages().OnLanguageChanged().Subscribe(this, [this](Language, Language) { RefreshTitle(); });
}

void LanguageViewModel::OnHide() {
    Languages().OnLanguageChanged().Unsubscribe(this);
}

void LanguageViewModel::RefreshTitle() {
    Title = Languages().GetLocalText(TitleText);
}

std::function<void(bool)> LanguageViewModel::Choose(Language language) {
    return [language](bool isOn) {
        // A toggle going off is no choice; acting on it would select the language being left.
        if (!isOn)
            return;
        AudioServiceExtension::PlayButtonClick();
        Languages().SetLanguage(language);
        engine::Log::Info("多语言设置{}", engine::EnumName(language));
    };
}

} // namespace Tessel::Framework::MatchGame
