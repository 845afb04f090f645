#pragma once

#include "engine/animation/Animatable.h"
#include "engine/render/Drawable.h"
#include "engine/render/effects/Emitter.h"

#include <deque>
#include <vector>

namespace engine {

// Sparks, glows, drops and confetti from one or more emitters, in the world or in a canvas. Playing, stopping and
// `IsPlaying` take in the systems on active descendants.
class ParticleSystem : public Drawable, public Animatable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate(float dt) override;
    AnimatedProperty FindProperty(std::string_view name) override { return TintProperty(name, color); }

    // Starts from the beginning.
    void Play();
    // Stops emitting; the living particles play out.
    void Stop();
    // Stops and removes all particles.
    void Clear();
    // True from `Play` until the last particle is gone.
    bool IsPlaying() const;

    void SetColor(Color value) { color = value; }

protected:
    void Draw(Painter& painter) override;

private:
    void Restart();
    void StopAt(float when);
    Vec2 DriftSince(float age) const;

    std::vector<Emitter> emitters;
    Sprite sprite;
    Color color{1, 1, 1, 1};
    bool playOnEnable = true;

    bool playing = false;
    std::uint32_t seed = 0;
    float time = 0;
    float stopTime = 0;
    float endTime = 0;
    // The object's recent world positions by time, kept for as long as particles that stay behind can live.
    std::deque<std::pair<float, Vec2>> path;
    float pathTime = 0;
};

} // namespace engine
