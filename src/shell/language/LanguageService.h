// Chooses the language at the first launch, stores the player's choice, and looks texts up in it.
#pragma once

#include "engine/core/Event.h"
#include "engine/host/SystemLanguage.h"

#include <string>

namespace Tessel::Framework::MatchGame {

class LanguageData;
class PlayerPrefService;

class LanguageService {
public:
    // Carries the old and the new language.
    using LanguageChangedEvent = engine::Event<engine::SystemLanguage, engine::SystemLanguage>;
    static constexpr engine::SystemLanguage DefaultLanguage = engine::SystemLanguage::English;

    explicit LanguageService(PlayerPrefService& prefs) : prefs(prefs) {}

    void Initialize(const LanguageData& table, engine::SystemLanguage deviceLanguage);
    engine::SystemLanguage CurrentLanguage() const;
    // The current language when the game has texts in it, else the default.
    engine::SystemLanguage ShownLanguage() const;
    void SetLanguage(engine::SystemLanguage language);
    // Empty for an id without a row.
    std::string GetLocalText(int id) const;
    LanguageChangedEvent& OnLanguageChanged() { return onLanguageChanged; }

private:
    PlayerPrefService& prefs;
    const LanguageData* languageData = nullptr;
    LanguageChangedEvent onLanguageChanged;
};

} // namespace Tessel::Framework::MatchGame
