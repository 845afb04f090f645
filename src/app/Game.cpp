/*
 * Starts the game in a fixed order: the settings, the engine's options worked out from them, the
 * engine itself, and last the global copy of the settings. Scenes are loaded separately, by name.
 */
#include "app/Game.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

// The settings choose between the archive and the folder, so they are read before either is mounted.
GameSettings ReadSettings(const GameOptions& options) {
    return GameSettings::Read(Files::ReadText(options.dataFolder + "/content/settings.json"), options.settings);
}

ApplicationOptions Completed(const GameOptions& options, const GameSettings& settings) {
    ApplicationOptions application = options.application;
    application.title = "Tessel";
    application.icon = "app/icon";
    application.contentPath = options.dataFolder + (settings.BundleMode ? "/content.zip" : "/content");
    // With no save folder, savePath stays as the caller's options had it.
    if (!options.saveFolder.empty())
        application.savePath = options.saveFolder + "/save.db";
    return application;
}

} // namespace

// Members are initialised in the order of their declaration, so settings must stay declared before
// application, whose options depend on it.
Game::Game(const GameOptions& options) : settings(ReadSettings(options)), application(Completed(options, settings)) {
    // Runs after the engine is constructed, so that construction can't read these settings from
    // the global.
    Global<GameSettings>() = settings;
}

void Game::LoadScene(const std::string& name) {
    const Template scene = Template::Find("scenes/" + name);
    if (!scene)
        throw Error("There is no scene \"{}\".", name);
    scene.Instantiate();
}

} // namespace Tessel::Framework::MatchGame
