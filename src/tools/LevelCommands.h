#pragma once

#include <string>
#include <vector>

// The commands of tessel-levels. Each needs the content mounted, logs every fault under its file's name, goes on with
// the other files, and tells whether all went well.
namespace EliminateModule::LevelCommands {

// With a `tableFile`, also writes the game's table of these levels.
bool Convert(const std::vector<std::string>& sources, const std::string& levelFolder, const std::string& tableFile);
bool Report(const std::vector<std::string>& sources, std::string& report);
bool FromJson(const std::string& jsonFolder, const std::string& levelFolder);

} // namespace EliminateModule::LevelCommands
