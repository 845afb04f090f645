/*
 * Works out which particles of an emitter are alive at a moment and how they look, without keeping
 * anything between calls. `Sample` finds the births recent enough to matter and numbers them, and
 * `Make` rolls a particle's properties from its number. Equal arguments therefore give equal
 * particles, so a particle moves smoothly from frame to frame.
 */
#include "engine/render/effects/Emitter.h"

#include "engine/core/Fields.h"

namespace engine {
namespace {

// The random numbers of one particle: the same every time for the same seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(Mixed(seed)) {}

    // Each step can be undone, so different inputs never give the same result.
    static std::uint32_t Mixed(std::uint32_t bits) {
        bits = (bits ^ bits >> 16) * 0x7feb352du;
        bits = (bits ^ bits >> 15) * 0x846ca68bu;
        return bits ^ bits >> 16;
    }

    // In [0, 1).
    float Share() { return static_cast<float>(Mixed(state += 0x9e3779b9u) >> 8) / (1 << 24); }
    float In(Range range) { return range.At(Share()); }
    template <class T>
    const T& Among(const std::vector<T>& values) {
        // The share stays below 1, so the index stays in range as long as the list isn't empty.
        return values[static_cast<std::size_t>(Share() * static_cast<float>(values.size()))];
    }

private:
    std::uint32_t state;
};

} // namespace

Range Range::FromJson(const Source& source) {
    const auto pair = source.As<Vec2>();
    return {pair.x, pair.y};
}

void Emitter::Describe(Fields& f) {
    f("sprite", sprite);
    f("sprites", sprites);
    f("burst", burst);
    f("rate", rate);
    f("duration", duration);
    f("delay", delay);
    f("loop", loop);
    f("prewarm", prewarm);
    f("life", life);
    f("size", size);
    f("speed", speed);
    f("rotation", rotation);
    f("spin", spin);
    f("offset", offset);
    f("radius", radius);
    f("box", box);
    f("angle", angle);
    f("even", even);
    f("gravity", gravity);
    f("drag", drag);
    f("orbit", orbit);
    f("sizeCurve", sizeCurve);
    f("alpha", alpha);
    f("gradient", gradient);
    f("colors", colors);
    f("tinted", tinted);
    f("stretch", stretch);
    f("align", align);
    f("additive", additive);
    f("worldSpace", worldSpace);
    // `Sample` divides by the duration and `Make` by a life, so neither may be zero.
    if (duration <= 0 || life.low <= 0 || life.high < life.low)
        f.Whole().Fail("the duration and the life must be above zero, the shorter life first");
}

float Emitter::EndTime(float stopTime) const {
    // With a delay of 1, a duration of 2, a rate and lives up to 3, the end is at most 6. A loop
    // that is never stopped has no end.
    const float lastBirth = loop ? stopTime : std::min(stopTime, delay + (rate > 0 ? duration : 0));
    return lastBirth + life.high;
}

void Emitter::Sample(std::uint32_t seed, float time, float stopTime, std::vector<Particle>& alive) const {
    // Moves to the emitter's own clock, where the first birth is at 0. Prewarming starts that
    // clock one longest life ahead.
    const float shift = (prewarm ? life.high : 0) - delay;
    const float now = time + shift;
    const float latest = std::min({now, stopTime + shift, loop ? now : duration});
    // Anything born earlier has outlived even the longest life.
    const float earliest = std::max(0.f, now - life.high);
    const auto add = [&](std::uint32_t number, float birth, std::optional<float> evenShare) {
        // Bursts use even numbers and the steady rate odd ones, so the two never share a
        // particle's seed.
        if (const Particle particle = Make(Dice::Mixed(seed) + number, now - birth, evenShare); particle.sprite)
            alive.push_back(particle);
    };

    for (int lap = static_cast<int>(std::ceil(earliest / duration)); lap * duration <= latest && (loop || lap == 0);
         ++lap)
        for (int i = 0; i < burst; ++i)
            add(2 * (lap * burst + i), lap * duration, even ? std::optional((i + 0.5f) / burst) : std::nullopt);
    // At a rate of 10, with `now` 1.05 and lives up to 0.5, this starts at number 6, born at 0.6,
    // and ends at number 10.
    if (rate > 0)
        for (int i = static_cast<int>(std::ceil(earliest * rate)); i / rate <= latest; ++i)
            add(2 * i + 1, i / rate, std::nullopt);
}

// The order of the rolls is part of the result: a roll added or moved changes every later property
// of the particle.
Emitter::Particle Emitter::Make(std::uint32_t seed, float age, std::optional<float> evenShare) const {
    Dice dice(seed);
    const float progress = age / dice.In(life);
    // The empty particle has no sprite, by which `Sample` knows to drop it.
    if (progress >= 1)
        return {};

    // The share is rolled even when `evenShare` replaces it, so the later rolls stay the same.
    const Vec2 direction = Rotated({1, 0}, angle.At(evenShare.value_or(dice.Share())));
    const Vec2 inBox{dice.Share() - 0.5f, dice.Share() - 0.5f};
    const Vec2 start = direction * dice.In(radius) + inBox * box;
    const Vec2 launch = direction * dice.In(speed);
    // The way covered at a unit of starting speed, and at a unit of pull, against the drag.
    const float glide = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // Without drag, an age of 2 gives a glide of 2 and a fall of 2, so a gravity of 3 lowers the
    // particle by 6.
    const float fall = drag > 0 ? (age - glide) / drag : age * age / 2;
    const float turned = dice.In(orbit) * age;
    const Vec2 velocity = launch * (1 - drag * glide) - Vec2(0, gravity * glide);

    Particle particle{};
    // Gravity is applied after the orbit's turn, so it pulls straight down whatever the orbit.
    particle.position = offset + Rotated(start + launch * glide, turned) - Vec2(0, gravity * fall);
    particle.rotation = dice.In(rotation);
    particle.rotation += dice.In(spin) * age;
    // A particle at rest has no heading, so its launch direction stands in. The velocity leaves
    // out the orbit, hence `turned`.
    if (align)
        particle.rotation += AngleOf(velocity == Vec2(0) ? direction : velocity) + turned;
    particle.width = dice.In(size) * sizeCurve.Evaluate(progress);
    particle.color = gradient.Evaluate(progress) * (colors.empty() ? Color{} : dice.Among(colors));
    particle.color.a *= alpha.Evaluate(progress);
    particle.age = age;
    // Points into this emitter, which must outlive the particle.
    particle.sprite = sprites.empty() ? &sprite : &dice.Among(sprites);
    return particle;
}

} // namespace engine
