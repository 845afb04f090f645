/*
 * Reads clips and walks through them in time. Describe leaves the events sorted and none of them
 * after the clip's length; Playhead relies on both, as it steps through the events with a single
 * index and stops or wraps at the length.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Fields.h"

namespace engine {
namespace {

// Frame times add up to a hair less than the round figures that authors write.
constexpr float Tolerance = 1e-4f;

Track ReadTrack(std::string_view key, const Source& source, std::optional<float> length) {
    Track track;
    // "Body/Arm:x" splits into "Body/Arm" and "x". Without a colon, npos + 1 wraps to 0 and the
    // whole key is the property.
    const auto colon = key.rfind(':');
    track.path = colon == key.npos ? "" : key.substr(0, colon);
    track.property = key.substr(colon + 1);
    // Sprite keys carry an index into `spriteNames` as their number.
    const Keyframes::ValueReader readSpriteName = [&](const Source& name) {
        track.spriteNames.push_back(name.As<std::string>());
        return Keyframes::Value{static_cast<float>(track.spriteNames.size() - 1)};
    };
    track.keys = Keyframes::Parse(source, length, track.property == "sprite" ? readSpriteName : nullptr);
    // Values between two keys would be wrong here: halfway from sprite 1 to 3 lies the unrelated
    // sprite 2.
    if (track.property == "sprite" || track.property == "active")
        track.keys.MakeStepwise();
    return track;
}

ClipEvent ReadEvent(const Source& source) {
    const std::vector<Source> parts = source.Items();
    if (parts.size() != 2 && parts.size() != 3)
        source.Fail("expected [time, name] or [time, name, argument]");
    return {parts[0].As<float>(), parts[1].As<std::string>(), parts.size() == 3 ? parts[2].Value() : Json()};
}

} // namespace

void Clip::Describe(Fields& fields) {
    std::optional<float> given;
    fields("length", given);
    fields("loop", loop);
    if (const auto source = fields.Take("tracks"))
        for (const auto& [key, keys] : source->Members())
            if (!keys.Value().IsNull())
                tracks.push_back(ReadTrack(key, keys, given));
    if (const auto source = fields.Take("events"))
        for (const Source& event : source->Items())
            events.push_back(ReadEvent(event));
    // Stable, so events at the same time go out in the order written.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);

    length = events.empty() ? 0 : events.back().time;
    if (given && *given < length)
        fields.Whole().Fail("an event lies after the end");
    for (const Track& track : tracks)
        length = std::max(length, track.keys.EndTime());
    length = given.value_or(length);
    // Added after the sort, so it comes last even among events at the very end.
    if (const auto end = fields.Take("end"); end && !end->Value().IsNull())
        events.push_back({length, end->As<std::string>(), {}});
}

Playhead Playhead::At(const Clip& clip, float time) {
    Playhead playhead;
    playhead.time = std::clamp(time, 0.f, clip.length);
    // An event exactly at the starting time isn't skipped.
    playhead.nextEvent = std::ranges::count_if(clip.events, [&](const ClipEvent& e) { return e.time < playhead.time; });
    return playhead;
}

// A looping clip of 1 s at 0.9, advanced by 0.3, passes its end, wraps to 0.2 with one more lap
// and also collects the events up to there.
Playhead::Passed Playhead::Advance(const Clip& clip, float dt, bool loop) {
    Passed passed;
    time = std::max(0.f, time + dt);
    while (!finished) {
        while (nextEvent < clip.events.size() && clip.events[nextEvent].time <= time + Tolerance)
            passed.events.push_back(&clip.events[nextEvent++]);
        if (time + Tolerance < clip.length)
            break;
        passed.end = true;
        // A looping clip with no length would never leave this loop, so it finishes instead.
        finished = !loop || clip.length <= Tolerance;
        if (!finished) {
            // The tolerance can end a lap slightly early, which would make the time negative.
            time = std::max(0.f, time - clip.length);
            nextEvent = 0;
            ++laps;
        }
    }
    if (finished)
        time = clip.length;
    return passed;
}

} // namespace engine
