/*
 * Plays a clip on the owner's audio source and polls each frame for its end by comparing the
 * playback position with the clip's length. Play arms that check and Stop disarms it.
 */
#include "shell/audio/AudioObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(AudioObject);

engine::AudioSource& AudioObject::AudioSource() {
    if (!audioSource)
        audioSource = Owner().GetOrAdd<engine::AudioSource>();
    return *audioSource;
}

AudioObject& AudioObject::Play(engine::Vec2 position, float volume) {
    isPlaying = true;
    theFrame = engine::Time::Frame();
    Owner().SetPosition(position);
    AudioSource().SetVolume(volume);
    AudioSource().Play();
    return *this;
}

void AudioObject::Stop() {
    isPlaying = false;
    AudioSource().Stop();
}

bool AudioObject::IsPlaying() {
    return AudioSource().IsPlaying();
}

void AudioObject::OnCompleted(Listener listener) {
    if (listener)
        onPlayCompleted.push_back(std::move(listener));
}

void AudioObject::OnFrame(float) {
    // The frame in which Play ran is skipped, so completion comes in a later frame at the
    // earliest.
    if (!isPlaying || engine::Time::Frame() == theFrame || AudioSource().Position() < AudioSource().Clip().Length())
        return;
    isPlaying = false;
    // The list is emptied before the calls, so a listener can register another without disturbing
    // this loop.
    for (const Listener& listener : std::exchange(onPlayCompleted, {}))
        listener(*this);
}

} // namespace Tessel::Framework::MatchGame
