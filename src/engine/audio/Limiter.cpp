#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Far longer than the deepest wave, so that the gain doesn't follow the wave's shape and distort it.
constexpr float ReleaseSeconds = 0.25f;
constexpr float KeptPerSample = 1 - 1 / (ReleaseSeconds * Limiter::Rate * Limiter::Channels);

} // namespace

void Limiter::Apply(std::span<float> samples) {
    for (float& sample : samples) {
        level = std::max({std::abs(sample), level * KeptPerSample, Ceiling});
        sample *= Ceiling / level;
    }
}

} // namespace engine
