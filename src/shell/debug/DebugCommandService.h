// A hidden console for testers, which exists only with the setting DebugLevelMode. A long press opens it. It knows:
//
//     set level <number>|win|lose      set item hammer|cross|coin|life <number>      clear activity all
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Tessel::Framework::MatchGame {

class DebugCommandService : public engine::Component {
public:
    // What it doesn't understand does nothing.
    static void Execute(std::string_view command);
    static std::string FormatCommandString(std::string_view word);
    void Describe(engine::Fields& f) override;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float dt) override;
    void OnExecuteClick();

    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Button> executeButton;
    engine::Handle<engine::Button> showFPSButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Object> uiRoot;
    engine::Handle<engine::Object> FPS;
    float pressTime = 3;
    float currentPressTime = 0;
};

} // namespace Tessel::Framework::MatchGame
