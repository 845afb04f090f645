/*
 * Turns a virtual path into a file name by splitting off the extension, looking up the rest as a
 * bare name, then replacing its longest known folder prefix and the extension. The way back undoes
 * only the folder prefix.
 */
#include "engine/assets/PathMap.h"

namespace engine {

namespace {

bool IsRefused(std::string_view path) {
    // The length is given because the NUL at the end would otherwise cut the literal short.
    constexpr std::string_view Forbidden("\\:\0", 3);
    return path.starts_with('/') || path.find("..") != path.npos || path.find_first_of(Forbidden) != path.npos;
}

// Replaces the longest prefix that is one side of an entry by the other side.
template <class Table, class From, class To>
std::optional<std::string> ReplacePrefix(const Table& table, std::string_view path, From from, To to) {
    // The longest match wins, so an entry for "a/b/" beats one for "a/". Of equal lengths, the
    // first in key order stays.
    const typename Table::value_type* best = nullptr;
    for (const auto& entry : table)
        if (path.starts_with(entry.*from) && (!best || (entry.*from).size() > (best->*from).size()))
            best = &entry;
    if (!best)
        return std::nullopt;
    return best->*to + std::string(path.substr((best->*from).size()));
}

} // namespace

void PathMap::Describe(Fields& f) {
    f("folders", folders);
    f("extensions", extensions);
    f("names", names);
}

std::string PathMap::FileOf(std::string_view path) const {
    const auto dot = path.rfind('.');
    // A dot counts only in the last part of the path: "a.b/c" has no extension, while "a/c.png"
    // splits into "a/c" and ".png".
    const bool hasExtension = dot != path.npos && path.find('/', dot) == path.npos;
    std::string_view stem = hasExtension ? path.substr(0, dot) : path;
    std::string_view extension = path.substr(stem.size());

    if (const auto name = names.find(stem); name != names.end())
        stem = name->second;
    // Checked after the name lookup, so that a mapped name is held to the same rules. The split
    // can hide a "..", as "a..b" becomes "a." and ".b", hence the test for a stem that ends in a
    // dot.
    if (IsRefused(stem) || IsRefused(extension) || stem.ends_with('.'))
        return "";
    // The extension includes its dot, and so must the table's keys.
    if (const auto alias = extensions.find(extension); alias != extensions.end())
        extension = alias->second;
    const auto file = ReplacePrefix(folders, stem, &Table::value_type::first, &Table::value_type::second);
    return file.value_or(std::string(stem)).append(extension);
}

std::optional<std::string> PathMap::VirtualPathOf(std::string_view file) const {
    return ReplacePrefix(folders, file, &Table::value_type::second, &Table::value_type::first);
}

} // namespace engine
