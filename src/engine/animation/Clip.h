#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields;

// The keys of one property of one object or bone.
struct Track {
    std::string path;
    std::string property;
    // For "sprite", the values are indices into `spriteNames`.
    Keyframes keys;
    std::vector<std::string> spriteNames;

    std::size_t SpriteIndexAt(float time) const { return static_cast<std::size_t>(keys.At(time)[0]); }
};

// A named moment in a clip.
struct ClipEvent {
    float time = 0;
    std::string name;
    Json argument;
};

// A piece of keyframe animation, shared by animators and rigs.
struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    // In order of time.
    std::vector<ClipEvent> events;

    // Reads "length", "loop", "tracks", "events" and "end", leaving other fields to the caller.
    void Describe(Fields& fields);
};

// How far a clip has been played.
struct Playhead {
    // What the playhead passed during one step.
    struct Passed {
        std::vector<const ClipEvent*> events;
        bool end = false;
    };

    float time = 0;
    bool finished = false;
    // Completed passes of a looping clip.
    int laps = 0;
    std::size_t nextEvent = 0;

    // Jumps to a time, skipping earlier events.
    static Playhead At(const Clip& clip, float time);
    // Each event is passed once a lap.
    Passed Advance(const Clip& clip, float dt, bool loop);
};

} // namespace engine
