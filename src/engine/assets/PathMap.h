#pragma once

#include "engine/core/Fields.h"

#include <optional>

namespace engine {

// Translates between the game's virtual paths and the files of the built content; the contents of "mounts.json".
class PathMap {
public:
    void Describe(Fields& f);

    // Empty for a path that tries to leave the content.
    std::string FileOf(std::string_view path) const;
    std::optional<std::string> VirtualPathOf(std::string_view file) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    Table folders;
    Table extensions;
    Table names;
};

} // namespace engine
