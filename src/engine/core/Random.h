#pragma once

#include <cstdint>

namespace engine {

// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    // Uniform over [min, max); `min` when that is empty.
    int Range(int min, int max);
    // Uniform over [min, max].
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

// The stream that decides the game. What only affects looks keeps a `RandomStream` of its own.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static void Seed(std::uint64_t seed);
};

} // namespace engine
