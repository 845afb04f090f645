// The window in which the player picks one of the nine languages. Its template names each toggle by its language.
#pragma once

#include "engine/host/SystemLanguage.h"
#include "shell/windows/MatchGameWindowBase.h"

#include <map>

namespace Tessel::Framework::MatchGame {

class LanguageWindow : public MatchGameWindowBase {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void ResetToggleState();
    void SetToggleState();

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Button> CloseBtn;
    std::map<engine::SystemLanguage, engine::Handle<engine::Toggle>> toggles;
};

} // namespace Tessel::Framework::MatchGame
