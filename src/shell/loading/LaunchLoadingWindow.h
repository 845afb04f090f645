// The screen that shows while the game starts up. It is part of the first scene, not a window, and its close clip
// removes it through the event "Close".
#pragma once

#include "engine/scene/Component.h"
#include "shell/loading/IGameLaunchListener.h"

namespace engine {
class Image;
}

namespace Tessel::Framework::MatchGame {

class LaunchLoadingWindow : public engine::Component, public IGameLaunchListener {
public:
    void OnStart() override;
    void OnProgress(float process) override;
    void OnFinshed() override;
    void Close();

    void Describe(engine::Fields& f) override;
    void Answer(engine::Message& m) override;

private:
    void OnAttach() override;
    void Play(std::string_view state);

    engine::Handle<engine::Image> fillImage1;
};

} // namespace Tessel::Framework::MatchGame
