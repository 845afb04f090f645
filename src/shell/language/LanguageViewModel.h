// The state behind the language window: its title, and one command for each language's toggle.
#pragma once

#include "engine/host/SystemLanguage.h"
#include "engine/mvvm/ViewModelBase.h"
#include "shell/ui/ClickCommand.h"

#include <string>

namespace Tessel::Framework::MatchGame {

// OnShow and OnHide must be called in pairs: the subscription made by the first holds a pointer to
// this object, and the second removes it.
class LanguageViewModel : public engine::ViewModelBase {
public:
    using LanguageCommand = engine::CommandOf<bool>;
    using Language = engine::SystemLanguage;

    void OnShow();
    void OnHide();

    engine::Property<std::string> Title;
    engine::InteractionRequest CloseRequest;
    // Built from CloseRequest, so it must stay declared after it.
    ClickCommand CloseCommand{CloseRequest};
    // Each takes its toggle's new state.
    LanguageCommand EnglishCommand{Choose(Language::English)};
    LanguageCommand ChineseCommand{Choose(Language::ChineseSimplified)};
    LanguageCommand GermanCommand{Choose(Language::German)};
    LanguageCommand RussianCommand{Choose(Language::Russian)};
    LanguageCommand FrenchCommand{Choose(Language::French)};
    LanguageCommand KoreanCommand{Choose(Language::Korean)};
    LanguageCommand PortugueseCommand{Choose(Language::Portuguese)};
    LanguageCommand JapaneseCommand{Choose(Language::Japanese)};
    LanguageCommand SpanishCommand{Choose(Language::Spanish)};

private:
    // Static because the commands above call it while the object is still being constructed. The
    // function it returns captures the language alone and touches no member, so it doesn't depend
    // on the view-model's lifetime.
    static std::function<void(bool)> Choose(Language language);
    void RefreshTitle();
};

} // namespace Tessel::Framework::MatchGame
