#pragma once

#include <span>

namespace engine {

// Turns the mix down for a moment when many sounds at once would be more than the device can play, and brings it back
// smoothly. A mix that stays below the ceiling passes unchanged.
class Limiter {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;
    static constexpr float Ceiling = 0.95f;

    // The next piece of the mix, with the channels interleaved.
    void Apply(std::span<float> samples);

private:
    // The recent peak, dying away.
    float level = Ceiling;
};

} // namespace engine
