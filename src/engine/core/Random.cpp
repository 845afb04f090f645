/*
 * Draws reproducible numbers by advancing a 64-bit state and mixing its bits, and forwards the
 * game's static calls to one shared stream.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace engine {

namespace {
struct GameRandom : RandomStream {};
} // namespace

// SplitMix64. The standard library's distributions differ between implementations, so the ranges are mapped here too.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int RandomStream::Range(int min, int max) {
    // Drawn before the range is checked, so an empty range also advances the stream.
    const std::uint64_t draw = Next();
    // In 64 bits, since `max - min` can overflow an int. For Range(3, 7) the span is 4, and a draw
    // of 10 gives 3 + 2 = 5.
    const std::int64_t span = std::int64_t{max} - min;
    return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(draw % static_cast<std::uint64_t>(span)));
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr float Largest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 40) / Largest);
}

int Random::Range(int min, int max) {
    return Global<GameRandom>().Range(min, max);
}
float Random::Range(float min, float max) {
    return Global<GameRandom>().Range(min, max);
}
void Random::Seed(std::uint64_t seed) {
    Global<GameRandom>() = {RandomStream(seed)};
}

} // namespace engine
