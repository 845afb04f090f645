/*
 * Reads an enum's declaration text into name and value pairs, which lookups then search in order,
 * so the first of several names for one value wins.
 */
#include "engine/core/NamedEnum.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        // The last entry has no comma after it, so the step is limited to what is left.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        const auto equals = entry.find('=');
        if (equals != entry.npos) {
            const auto value = ParseInt(entry.substr(equals + 1));
            if (!value)
                throw Error("a named enum's value must be a plain number: {}", entry);
            next = *value;
        }
        // "Unknown = -1, Left, Right" gives -1, 0 and 1. Names are views into the declaration,
        // which must outlive the table.
        entries.push_back({Trim(entry.substr(0, equals)), next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? "" : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

} // namespace engine
