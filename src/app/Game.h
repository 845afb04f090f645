// One run of Tessel: the settings, the engine and the first scene. The program and the tests start the same thing.
#pragma once

#include "engine/app/Application.h"
#include "shell/GameSettings.h"

#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

struct GameOptions {
    // Holds "content" and "content.zip".
    std::string dataFolder;
    // Without one, nothing is kept beyond the run.
    std::string saveFolder;
    // "Name=value", applied to the settings file in this order.
    std::vector<std::string> settings;
    // The title, the icon and the two paths are filled in.
    engine::ApplicationOptions application;
};

class Game {
public:
    static constexpr const char* FirstScene = "main";

    // Throws a message for the user when a setting is wrong, or the content or the save can't be used.
    explicit Game(const GameOptions& options);

    // One of content/templates/scenes. Throws when there is no such scene.
    void LoadScene(const std::string& name = FirstScene);
    // Until the player closes the window.
    void Run() { application.Run(); }

private:
    GameSettings settings;
    engine::Application application;
};

} // namespace Tessel::Framework::MatchGame
