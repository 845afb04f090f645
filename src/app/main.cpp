/*
 * Reads the command line into the options, then builds the game, loads a scene and runs it.
 * CLI11_PARSE returns from main on a parse error, and for --help and --version, before the game is
 * built. A standard exception thrown later goes to stderr and a dialog, and main returns failure.
 */
#include "app/Game.h"
#include "app/host/DesktopHost.h"
#include "engine/core/Log.h"
#include "engine/render/Dialogs.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Tessel::Framework::MatchGame;

int main(int argc, char** argv) {
    GameOptions options;
    std::string scene = Game::FirstScene;
    int verbosity = 0;

    CLI::App program{"Tessel, a match-3 game in a sunny orchard.", "tessel"};
    program.failure_message(CLI::FailureMessage::help);
    program.set_version_flag("--version", "Tessel " TESSEL_VERSION);
    // Each --set takes just one value, so several settings need the name again: --set A=1 --set
    // B=2.
    program.add_option("--set", options.settings, "Change a setting of content/settings.json for this run; repeatable")
        ->type_name("Name=value")
        ->allow_extra_args(false);
    program
        .add_option("--save-dir", options.saveFolder, "Keep the saved game here instead of in the user's data folder")
        ->type_name("DIR");
    program.add_option("--scene", scene, "Start with another scene of content/templates/scenes")->type_name("NAME");
    program.add_flag("-v,--verbose", verbosity, "Log more than warnings and errors; twice for everything");
    CLI11_PARSE(program, argc, argv);

    // One -v gives Info, two or more give Debug; with none the logger keeps its own level.
    if (verbosity > 0)
        engine::Log::SetLevel(verbosity > 1 ? engine::LogLevel::Debug : engine::LogLevel::Info);
    try {
        options.dataFolder = engine::Application::ProgramFolder() + "..";
        if (options.saveFolder.empty())
            options.saveFolder = engine::Application::UserDataFolder("tessel");
        // Must be in the options before the Game is built from them.
        options.application.host = std::make_shared<DesktopHost>();

        Game game(options);
        game.LoadScene(scene);
        game.Run();
    } catch (const std::exception& error) {
        std::cerr << "tessel: " << error.what() << '\n';
        engine::Dialogs::TellAndWait("Tessel", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
