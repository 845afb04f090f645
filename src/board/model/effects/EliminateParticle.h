#pragma once

#include "board/model/BoardHandles.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace EliminateModule {

// Sits on an effect and ends it: when its particles have died, its animation has played, or both its beams have gone
// their length. An effect that was given the play driver then goes back to the pool.
class EliminateParticle : public engine::Component {
public:
    static constexpr float NO_LIMIT = -1;

    void Describe(engine::Fields& fields) override;

    void SetManager(ManagerHandle value) { manager = value; }
    // The effect follows the hook.
    void SetHook(ObjectHandle value) { hook = value; }
    // How far each beam may go from its origin before it is hidden.
    void SetDistance(float distance, float oppositeDistance);
    // Replaces the previous callback.
    void AddPlayParticleDoneEvent(std::function<void(EliminateParticle&)> callback);
    void OnAnimationDone();

private:
    struct Beam {
        ObjectHandle head;
        ObjectHandle origin;
        float limit = NO_LIMIT;

        bool IsShown() const;
        bool HideIfPastLimit() const;
    };

    void OnEnable() override;
    void OnFrame(float dt) override;
    bool HasPlayedOut() const;
    void Release();

    ManagerHandle manager;
    engine::Handle<engine::ParticleSystem> particle;
    engine::Handle<engine::ParticleSystem> oppositeParticle;
    engine::Handle<engine::Animator> animator;
    Beam forward;
    Beam opposite;
    ObjectHandle hook;
    float duration = 0;
    std::function<void(EliminateParticle&)> onPlayParticleDone;
};

} // namespace EliminateModule
