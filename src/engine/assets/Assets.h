#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The built content, read from a folder or a packed archive.
//
// A path is either the file's own ("atlases/items.json") or one of the game's virtual paths or bare names, which
// "mounts.json" maps to one. A path that is absolute or has ".." is refused: there is never such an asset.
class Assets {
public:
    // Throws when the folder or archive can't be opened.
    static void Mount(const std::string& folderOrArchive);

    // The file's own path; empty for a refused one.
    static std::string Resolve(std::string_view path);
    static bool Exists(std::string_view path);
    // These throw an error that names the file when it is missing or malformed.
    static std::string Read(std::string_view path);
    // Parsed once, and kept until the application ends.
    static Source ReadJson(std::string_view path);

    // The files in and below a folder, sorted, each as `folder` + "/" + the rest.
    static std::vector<std::string> List(std::string_view folder);
    // The virtual path of every file that has one.
    static std::vector<std::string> AllPaths();

    // Serves a text in place of a file until the application ends: a level in the making, or a test's own table.
    static void Override(std::string_view path, std::string contents);
};

} // namespace engine
