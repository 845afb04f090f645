/*
 * Watches a playing effect frame by frame and releases it when its particles, its animation or its
 * beams are finished. Release calls the callback, returns the object through the manager if there
 * is one, and then clears the settings of this use. The callback itself is kept for later uses.
 */
#include "board/model/effects/EliminateParticle.h"

#include "board/play/EliminateManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateParticle);

bool EliminateParticle::Beam::IsShown() const {
    return head && head->IsActiveSelf();
}

bool EliminateParticle::Beam::HideIfPastLimit() const {
    // Tells a real limit from NO_LIMIT without comparing floats for equality; a limit of 0 still
    // counts.
    const bool hasLimit = limit > NO_LIMIT / 2;
    if (!hasLimit || !IsShown() || !origin || Distance(origin->Position(), head->Position()) <= limit)
        return false;
    head->SetActive(false);
    return true;
}

void EliminateParticle::Describe(Fields& fields) {
    fields("particle", particle);
    fields("oppositeParticle", oppositeParticle);
    fields("animator", animator);
    fields("forwardTransform", forward.head);
    fields("forwardOriginPosition", forward.origin);
    fields("oppositeTransform", opposite.head);
    fields("oppositeOriginPosition", opposite.origin);
}

void EliminateParticle::SetDistance(float distance, float oppositeDistance) {
    forward.limit = distance;
    opposite.limit = oppositeDistance;
}

void EliminateParticle::AddPlayParticleDoneEvent(std::function<void(EliminateParticle&)> callback) {
    onPlayParticleDone = std::move(callback);
}

void EliminateParticle::OnAnimationDone() {
    if (Owner().IsActive())
        Release();
}

// Restarts the clock at each activation, since a reused effect would otherwise seem to have played
// out already.
void EliminateParticle::OnEnable() {
    duration = 0;
}

void EliminateParticle::OnFrame(float dt) {
    if (HasPlayedOut()) {
        Release();
        return;
    }
    if (hook)
        Owner().SetPosition(hook->Position());
    const bool forwardEnded = forward.HideIfPastLimit();
    const bool oppositeEnded = opposite.HideIfPastLimit();
    // Needs a beam to have ended in this very frame, so an effect without beams is not released
    // here. A missing head counts as not shown, so a single beam is enough.
    if ((forwardEnded || oppositeEnded) && !forward.IsShown() && !opposite.IsShown())
        Release();
    duration += dt;
}

// Stopped particles end the effect only when a manager is set; without one, the animation length
// decides here.
bool EliminateParticle::HasPlayedOut() const {
    if (manager && particle && !particle->IsPlaying() && !(oppositeParticle && oppositeParticle->IsPlaying()))
        return true;
    // The length is 0 until the animator has entered its first state.
    return animator && animator->StateLength() > 0 && duration >= animator->StateLength();
}

void EliminateParticle::Release() {
    if (onPlayParticleDone)
        onPlayParticleDone(*this);
    if (manager)
        manager->ReleaseEffect(Owner());

    manager = nullptr;
    hook = nullptr;
    // Below, a particle system that sits on the owner itself is skipped, since activating it would
    // switch the released effect back on.
    SetDistance(NO_LIMIT, NO_LIMIT);
    // The next use starts whole.
    for (const auto& system : {particle, oppositeParticle})
        if (system && &system->Owner() != &Owner())
            system->Owner().SetActive(true);
    for (const auto& head : {forward.head, opposite.head})
        if (head)
            head->SetActive(true);
}

} // namespace EliminateModule
