#pragma once

#include "engine/animation/Easing.h"
#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Source;

// Values of up to four numbers at given times, with easing between them. Before the first key and after the last the
// value holds. The JSON forms are in docs/drawing.md.
class Keyframes {
public:
    using Value = std::array<float, 4>;
    using ValueReader = std::function<Value(const Source&)>;
    struct Key {
        float time;
        Value value;
        Easing easing;
    };

    Keyframes() = default;
    explicit Keyframes(std::vector<Key> sortedKeys) : keys(std::move(sortedKeys)) {}
    // Values without times are spread evenly over `span`. Unless `read` is given, a value is a number (which
    // fills all four places), a pair or a colour.
    static Keyframes Parse(const Source& source, std::optional<float> span, const ValueReader& read = {});

    // Zero without keys.
    Value At(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    bool IsEmpty() const { return keys.empty(); }
    // Each value then holds until the next key.
    void MakeStepwise();

private:
    float Slope(std::size_t key, std::size_t place) const;

    std::vector<Key> keys;
};

// A number that varies with time, usually from 0 to 1. Unless set, it is the straight line from 0 to 1.
class Curve {
public:
    Curve() : Curve({{0.f, 0.f}, {1.f, 1.f}}) {}
    explicit Curve(float constant) : Curve({std::pair(0.f, constant)}) {}
    // Straight lines between (time, value) pairs.
    Curve(std::initializer_list<std::pair<float, float>> points);

    float Evaluate(float time) const { return keys.At(time)[0]; }
    float EndTime() const { return keys.EndTime(); }

    static Curve FromJson(const Source& source);

private:
    Keyframes keys;
};

// A colour that varies from 0 to 1. Unless set, it is white.
class Gradient {
public:
    Color Evaluate(float time) const;

    static Gradient FromJson(const Source& source);

private:
    Keyframes keys;
};

} // namespace engine
