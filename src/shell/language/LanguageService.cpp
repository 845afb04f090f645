/*
 * Keeps the game's language as an integer in the preferences and reads texts from the column of
 * the table that belongs to it. Initialize has to hand over the table before a lookup can find
 * anything. A lookup goes from the stored language through ShownLanguage to a column, so a stored
 * language without a column still gives a text. SetLanguage stores first and then raises the
 * event, on which listeners fetch their texts again.
 */
#include "shell/language/LanguageService.h"

#include "shell/GameStart.h"
#include "shell/language/LanguageData.h"
#include "shell/language/ViewModuleExtension.h"
#include "shell/prefs/PlayerPrefService.h"

#include <map>

namespace Tessel::Framework::MatchGame {

using engine::SystemLanguage;
using enum SystemLanguage;

namespace {

constexpr const char* CurrentLanguageKey = "Current_Language";

const std::map<SystemLanguage, std::string LanguageRow::*> Columns = {
    {English, &LanguageRow::en}, {ChineseSimplified, &LanguageRow::ch}, {Japanese, &LanguageRow::jp},
    {German, &LanguageRow::de},  {Russian, &LanguageRow::ru},           {French, &LanguageRow::fr},
    {Korean, &LanguageRow::kr},  {Portuguese, &LanguageRow::pt},        {Spanish, &LanguageRow::es},
};

// Both other Chinese settings share the simplified column. A device language without a column,
// such as Italian, gives English.
SystemLanguage GameLanguageFor(SystemLanguage device) {
    if (device == Chinese || device == ChineseTraditional)
        return ChineseSimplified;
    return Columns.contains(device) ? device : LanguageService::DefaultLanguage;
}

} // namespace

void LanguageService::Initialize(const LanguageData& table, SystemLanguage deviceLanguage) {
    // Only the address is kept, so the table must outlive the service.
    languageData = &table;
    if (!prefs.IsMarked("HadSetLanguage")) {
        prefs.SetInt(CurrentLanguageKey, engine::ToInt(GameLanguageFor(deviceLanguage)));
        prefs.SetBool("HadSetLanguage", true);
    }
}

SystemLanguage LanguageService::CurrentLanguage() const {
    return SystemLanguage{prefs.UserPrefs().Get(CurrentLanguageKey, engine::ToInt(DefaultLanguage))};
}

SystemLanguage LanguageService::ShownLanguage() const {
    const SystemLanguage current = CurrentLanguage();
    return Columns.contains(current) ? current : DefaultLanguage;
}

void LanguageService::SetLanguage(SystemLanguage language) {
    const SystemLanguage old = CurrentLanguage();
    // Choosing the same language again neither writes nor wakes the listeners.
    if (language == old)
        return;
    prefs.SetInt(CurrentLanguageKey, engine::ToInt(language));
    onLanguageChanged.Raise(old, language);
}

std::string LanguageService::GetLocalText(int id) const {
    const LanguageRow* row = languageData ? languageData->GetItem(id) : nullptr;
    // The lookup with at can't throw, because ShownLanguage returns only keys of Columns, as long
    // as the default has a column.
    return row ? row->*Columns.at(ShownLanguage()) : std::string();
}

std::string ViewModuleExtension::GetLocalText(int id) {
    return GameStart::Instance().LanguageService().GetLocalText(id);
}

} // namespace Tessel::Framework::MatchGame
