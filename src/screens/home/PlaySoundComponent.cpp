/*
 * Passes the "PlaySound" event of a clip on to the game's AudioService.
 */
#include "screens/home/PlaySoundComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/Message.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioService.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(PlaySoundComponent);

void PlaySoundComponent::PlaySound(const std::string& soundId) {
    // A sound that fails is logged, so the exception doesn't reach the clip that sent the event.
    engine::LogExceptions([&] { GameStart::Instance().AudioService().PlayAudio(soundId); });
}

void PlaySoundComponent::Answer(engine::Message& m) {
    m.On("PlaySound", this, &PlaySoundComponent::PlaySound);
}

} // namespace Tessel::Framework::MatchGame
