/*
 * Plays the mission banner and reports through a callback whether a tap skipped it. A run ends in
 * Finish, reached from the particle's done event, from OnInteraction or from a failed start. The
 * manager given to Initialize supplies the sound and the effect, so that call comes first.
 */
#include "board/presentation/scenery/GameMissionCompleteAnimation.h"

#include "board/model/effects/EliminateParticle.h"
#include "board/model/level/EliminateConst.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/SceneObjectExtension.h"
#include "engine/core/Log.h"

namespace EliminateModule {

using namespace engine;

// A callback still waiting is dropped without being called.
void GameMissionCompleteAnimation::Initialize(ManagerHandle driver) {
    *this = {};
    manager = driver;
}

void GameMissionCompleteAnimation::PlayMissionCompletedAnimation(std::function<void(bool)> onDone,
                                                                 ObjectHandle parent) {
    if (isPlaying) {
        Log::Error("misson complete动画正在播放");
        // Only the new caller is answered; the running banner keeps its own callback.
        return onDone(false);
    }
    isPlaying = true;
    onAnimationDone = std::move(onDone);
    manager->PlaySound(EliminateSoundType::MissionCompleted, manager->Owner().Position());
    const auto effect = manager->GetEffect(EliminateConst::ANIMATION_MISSION_COMPLETED, true);
    eliminateParticle = effect ? effect->Get<EliminateParticle>() : nullptr;
    // Without a particle no done event would come, so the caller is answered here instead of
    // waiting forever.
    if (!eliminateParticle)
        return Finish(false);

    effect->SetParent(parent, Keep::Local);
    SceneObjectExtension::SetLayerWithChildren(*effect, BoardLayer::EUI);
    eliminateParticle->SetManager(manager);
    eliminateParticle->AddPlayParticleDoneEvent([this](EliminateParticle&) { Finish(false); });
}

void GameMissionCompleteAnimation::OnInteraction() {
    if (!isPlaying)
        return;
    // Released before Finish, whose callback may start another banner and replace
    // eliminateParticle.
    manager->ReleaseEffect(eliminateParticle->Owner());
    Finish(true);
}

void GameMissionCompleteAnimation::Finish(bool wasSkipped) {
    isPlaying = false;
    // The flag is cleared and the callback moved out before the call, so that the callback can
    // start a new banner without being refused or having its own callback overwritten.
    Tell(std::exchange(onAnimationDone, {}), wasSkipped);
}

} // namespace EliminateModule
