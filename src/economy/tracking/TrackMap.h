#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessel::Framework::MatchGame {

// The parameters of one analytics event: texts by key, in the order in which they were added.
class TrackMap {
public:
    using Entry = std::pair<std::string, std::string>;

    // Throws when the key is already there.
    TrackMap& Add(std::string_view key, std::string_view value);
    TrackMap& Add(std::string_view key, long long value);
    bool Contains(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return entries; }
    // One flat JSON object of strings.
    std::string ToJson() const;

private:
    std::vector<Entry> entries;
};

// A record that adds its own parameters to an analytics event.
class ITrackData {
public:
    virtual ~ITrackData() = default;
    virtual void FillData(TrackMap& map) const = 0;
};

} // namespace Tessel::Framework::MatchGame
