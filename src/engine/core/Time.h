#pragma once

#include <cstdint>

namespace engine {

// Game time. It moves in fixed steps, one a frame, whatever the display does.
class Time {
public:
    static constexpr float Step = 1.0f / 60;

    // The length of this frame in seconds.
    static float Delta();
    // Seconds since the application began.
    static float Now();
    // The same, still exact after days.
    static double Elapsed();
    static std::int64_t Frame();

    // Begins the next frame.
    static void Advance(float delta);
};

} // namespace engine
