/*
 * Runs one of three level commands from the command line. The arguments are parsed first, then the
 * content is mounted, the chosen command runs, and its result becomes the exit code.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "tools/LevelCommands.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app("Makes Tessel's level files. The formats are described in docs/levels.md.", "tessel-levels");
    // Set before the subcommands are added, because they inherit `fallthrough` when they are made.
    // It lets `--content` stand behind a subcommand's name too.
    app.require_subcommand(1)->fallthrough()->failure_message(CLI::FailureMessage::help);

    std::error_code ignored;
    // From /opt/bin/tool this gives /opt/bin/../content.zip. If the link can't be read the path is
    // empty, and the default becomes ../content.zip, relative to the working directory.
    std::string content = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "../content.zip";
    app.add_option("--content", content, "The built content, whose item templates tell each kind's layer");

    std::vector<std::string> sources;
    std::string output, table, jsonFolder;
    CLI::App* convert = app.add_subcommand("convert", "Turns editor sources into level files");
    convert->add_option("sources", sources, "Source files, each with its level's number in its name")->required();
    convert->add_option("-o,--output", output, "The folder for the level files")->required();
    convert->add_option("--table", table, "Also write the table of star scores to this file");
    CLI::App* report = app.add_subcommand("report", "Lists the tutorials and doubtful items of editor sources");
    report->add_option("sources", sources, "Source files")->required();
    CLI::App* fromJson =
        app.add_subcommand("from-json", "Turns older JSON levels, 1.json to 150.json, into level files");
    fromJson->add_option("folder", jsonFolder, "The folder of the JSON levels")->required();
    fromJson->add_option("-o,--output", output, "The folder for the level files")->required();
    // Returns from `main` on bad arguments and on `--help`, before anything is mounted.
    CLI11_PARSE(app, argc, argv);

    // Starts as false so that a command that throws before the assignment leaves the failure
    // value.
    bool succeeded = false;
    engine::LogExceptions([&] {
        namespace commands = EliminateModule::LevelCommands;
        engine::Assets::Mount(content);
        std::string text;
        succeeded = *convert  ? commands::Convert(sources, output, table)
                    : *report ? commands::Report(sources, text)
                              : commands::FromJson(jsonFolder, output);
        std::cout << text;
    });
    engine::DestroyGlobals();
    return succeeded ? 0 : 1;
}
