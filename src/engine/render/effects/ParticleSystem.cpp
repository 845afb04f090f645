/*
 * Plays a set of emitters while keeping little more than a clock, a seed and a stop time.
 * `Restart` resets these, `OnAnimate` moves the clock on until the end time, and `Draw` asks each
 * emitter for its living particles and paints them as quads. For emitters in world space, the
 * object's path is recorded too, so that their particles can stay where they were born.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Global.h"
#include "engine/render/Painter.h"

#include <limits>

namespace engine {
namespace {

struct ParticleSeeds {
    std::uint32_t next = 0;
};

constexpr float Never = std::numeric_limits<float>::infinity();

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("emitters", emitters);
    fields("sprite", sprite);
    fields("color", color);
    fields("playOnEnable", playOnEnable);
    // Stays 0 without an emitter in world space, and then no path is recorded.
    for (const Emitter& emitter : emitters)
        if (emitter.worldSpace)
            pathTime = std::max(pathTime, emitter.life.high);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    playing = false;
}

void ParticleSystem::OnAnimate(float dt) {
    if (!playing)
        return;
    time += dt;
    playing = time < endTime;
    if (pathTime > 0) {
        path.emplace_back(time, Owner().Position());
        // The entry just added is never old enough to go, so the path can't run empty here. The
        // extra `dt` keeps a position from before the oldest particle's birth for `DriftSince` to
        // blend from.
        while (path.front().first < time - pathTime - dt)
            path.pop_front();
    }
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>())
        if (system->IsRunning())
            system->Restart();
}

void ParticleSystem::Stop() {
    // A second stop keeps the earlier time; a later one would bring in particles that were never
    // born.
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>())
        system->StopAt(std::min(system->time, system->stopTime));
}

void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>())
        system->playing = false;
}

bool ParticleSystem::IsPlaying() const {
    return playing || std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(),
                                          [](const auto& system) { return system->playing; });
}

void ParticleSystem::Restart() {
    // Takes one seed for each emitter: with `next` at 4 and three emitters, they get 4, 5 and 6,
    // and `next` becomes 7.
    seed = std::exchange(Global<ParticleSeeds>().next, Global<ParticleSeeds>().next + emitters.size());
    playing = true;
    time = 0;
    // The clock starts again at 0, and `DriftSince` needs the path sorted by time.
    path.clear();
    StopAt(Never);
}

void ParticleSystem::StopAt(float when) {
    stopTime = when;
    endTime = 0;
    // Infinite while an unstopped emitter loops, so `playing` then stays true.
    for (const Emitter& emitter : emitters)
        endTime = std::max(endTime, emitter.EndTime(stopTime));
}

// From the object's place now to where it was `age` seconds ago, in the world.
Vec2 ParticleSystem::DriftSince(float age) const {
    const float then = time - age;
    const auto after = std::ranges::lower_bound(path, then, {}, &std::pair<float, Vec2>::first);
    // Nothing was recorded that late, as with an empty path, so no drift is assumed.
    if (after == path.end())
        return {};
    if (after == path.begin())
        return after->second - Owner().Position();
    const auto before = std::prev(after);
    // With positions at 1.0 and 1.2, a birth at 1.05 gives a share of 0.25. `before` is strictly
    // earlier than `then`, so the divisor is above zero.
    const float share = (then - before->first) / (after->first - before->first);
    return Lerp(before->second, after->second, share) - Owner().Position();
}

void ParticleSystem::Draw(Painter& painter) {
    if (!playing)
        return;
    const Affine toLocal = painter.Transform().Inverse();
    const bool allAdditive = SharedMaterial().GetShader() == Shader::Additive;
    std::vector<Emitter::Particle> alive;
    std::uint32_t emitterSeed = seed;
    for (const Emitter& emitter : emitters) {
        alive.clear();
        emitter.Sample(emitterSeed++, time, stopTime, alive);
        painter.SetAdditive(allAdditive || emitter.additive);
        // An untinted emitter still takes the alpha, so the whole system fades together.
        const Color tint = emitter.tinted ? color : Color{}.WithAlpha(color.a);
        for (const Emitter::Particle& particle : alive) {
            const Sprite& picture = *particle.sprite ? *particle.sprite : sprite;
            // Height for each unit of width: a picture of 64 by 32 with a stretch of 2 gives 0.25,
            // so a particle 8 wide is 2 high.
            const float flatness = (picture ? picture.Size().y / picture.Size().x : 1) / emitter.stretch;
            const Vec2 centre =
                particle.position + (emitter.worldSpace ? toLocal.Direction(DriftSince(particle.age)) : Vec2(0));
            const Vec2 along = Rotated({particle.width / 2, 0}, particle.rotation);
            const Vec2 across = Vec2(-along.y, along.x) * flatness;
            const Color shade = particle.color * tint;
            const Corner corners[] = {{centre - along - across, {0, 0}, shade},
                                      {centre + along - across, {1, 0}, shade},
                                      {centre + along + across, {1, 1}, shade},
                                      {centre - along + across, {0, 1}, shade}};
            painter.DrawPolygon(picture, corners);
        }
    }
}

ENGINE_COMPONENT(ParticleSystem);

} // namespace engine
