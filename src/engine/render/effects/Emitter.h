#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Fields;
class Source;

// A number, or a pair to pick between.
struct Range {
    float low = 0;
    float high = 0;

    static Range FromJson(const Source& source);
    float At(float share) const { return low + (high - low) * share; }
};

// One kind of particle in a particle system; docs/drawing.md explains the fields. A particle is a pure function of
// a seed and its age, so nothing is simulated while nobody looks, and the game's random numbers are never touched.
struct Emitter {
    struct Particle {
        Vec2 position;
        float rotation;
        float width;
        Color color;
        float age;
        const Sprite* sprite;
    };

    Sprite sprite;
    std::vector<Sprite> sprites;
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    Range life{1, 1};
    Range size{1, 1};
    Range speed;
    Range rotation;
    Range spin;
    Vec2 offset{};
    Range radius;
    Vec2 box{};
    Range angle{0, 360};
    bool even = false;
    float gravity = 0;
    float drag = 0;
    Range orbit;
    Curve sizeCurve = Curve(1);
    Curve alpha = Curve(1);
    Gradient gradient;
    std::vector<Color> colors;
    bool tinted = false;
    float stretch = 1;
    bool align = false;
    bool additive = false;
    bool worldSpace = false;

    void Describe(Fields& fields);

    // When the last particle is certainly gone, if none is born after `stopTime`.
    float EndTime(float stopTime) const;
    // Adds the particles alive at `time` to `alive`.
    void Sample(std::uint32_t seed, float time, float stopTime, std::vector<Particle>& alive) const;

private:
    Particle Make(std::uint32_t seed, float age, std::optional<float> evenShare) const;
};

} // namespace engine
