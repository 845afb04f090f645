#pragma once

#include <string>
#include <string_view>
#include <vector>

// Plain files outside the game's content, for the tools and the settings. A failure throws and names the file.
namespace engine::Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
// Skips a byte order mark.
std::string ReadText(const std::string& path);
// Makes the folder if need be. The old file is replaced only by the complete new one.
void WriteText(const std::string& path, std::string_view text);
// The names of the files in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

} // namespace engine::Files
