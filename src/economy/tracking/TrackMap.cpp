/*
 * Keeps an event's parameters in a plain list, searching it before each append so that no key
 * occurs twice and the JSON object can't lose a value to a later one.
 */
#include "economy/tracking/TrackMap.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <algorithm>

using namespace engine;

namespace Tessel::Framework::MatchGame {

TrackMap& TrackMap::Add(std::string_view key, std::string_view value) {
    if (Contains(key))
        throw Error("The key {} was added twice", key);
    entries.emplace_back(key, value);
    return *this;
}

// Stores the number as text, so it is quoted in the JSON.
TrackMap& TrackMap::Add(std::string_view key, long long value) {
    return Add(key, std::to_string(value));
}

bool TrackMap::Contains(std::string_view key) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.first == key; });
}

std::string TrackMap::ToJson() const {
    Json json = Json::Object();
    for (const auto& [key, value] : entries)
        json.Set(key, value);
    return json.Dump();
}

} // namespace Tessel::Framework::MatchGame
