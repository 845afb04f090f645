/*
 * Connects one toggle for each language to the matching command of the view-model. The Commands
 * table drives both the lookup of the toggles and their binding, so Describe must have filled the
 * map before OnBind reads it. On each show the toggles are set again from the service.
 */
#include "shell/language/LanguageWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/GameStart.h"
#include "shell/language/LanguageService.h"
#include "shell/language/LanguageViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(LanguageWindow);

namespace {

using enum SystemLanguage;
using Choices = LanguageViewModel;

// A language with a column in the service needs a row here too: SetToggleState looks up the shown
// language with at, which throws for a missing one.
constexpr std::pair<SystemLanguage, Choices::LanguageCommand Choices::*> Commands[] = {
    {English, &Choices::EnglishCommand},       {ChineseSimplified, &Choices::ChineseCommand},
    {German, &Choices::GermanCommand},         {Russian, &Choices::RussianCommand},
    {French, &Choices::FrenchCommand},         {Korean, &Choices::KoreanCommand},
    {Portuguese, &Choices::PortugueseCommand}, {Japanese, &Choices::JapaneseCommand},
    {Spanish, &Choices::SpanishCommand},
};

} // namespace

void LanguageWindow::Describe(Fields& f) {
    MatchGameWindowBase::Describe(f);
    f.Required("Title", Title);
    f.Required("CloseBtn", CloseBtn);
    for (const auto& entry : Commands)
        f.Required(EnumName(entry.first), toggles[entry.first]);
}

void LanguageWindow::OnBind() {
    auto& model = Model<LanguageViewModel>();
    BindText(Title, model.Title);
    Bind(CloseBtn, model.CloseCommand);
    BindDismiss(model.CloseRequest);
    for (const auto& [language, command] : Commands)
        Bind(toggles.at(language), model.*command);
}

void LanguageWindow::OnShow() {
    Model<LanguageViewModel>().OnShow();
    // Clears what an earlier showing left on, so it must come before the one toggle is set.
    ResetToggleState();
    SetToggleState();
}

void LanguageWindow::OnHide() {
    Model<LanguageViewModel>().OnHide();
}

void LanguageWindow::ResetToggleState() {
    for (const auto& entry : toggles)
        entry.second->SetOn(false);
}

void LanguageWindow::SetToggleState() {
    // Uses the shown language, not the stored one: for a stored language without texts the English
    // toggle goes on.
    toggles.at(GameStart::Instance().LanguageService().ShownLanguage())->SetOn(true);
}

} // namespace Tessel::Framework::MatchGame
