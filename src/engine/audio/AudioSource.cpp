/*
 * Tracks playback twice: as a start time, from which `IsPlaying` and `Position` are worked out,
 * and as a mixer voice, which only carries the sound and may be 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("loop", loop);
    f("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::SetClip(AudioClip value) {
    Stop();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Global<Mixer>().SetVolume(voice, volume);
}

void AudioSource::Play() {
    // Without this, the old voice's number would be overwritten and its sound could no longer be
    // stopped from here.
    Stop();
    if (!clip || !IsRunning())
        return;
    startTime = Time::Now();
    voice = Global<Mixer>().Play(clip, volume, loop);
}

void AudioSource::Stop() {
    startTime.reset();
    // Zeroing the voice makes a second `Stop` do nothing.
    Global<Mixer>().Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    return startTime && (loop || Position() < clip.Length());
}

float AudioSource::Position() const {
    if (!startTime || clip.Length() <= 0)
        return 0;
    const float elapsed = Time::Now() - *startTime;
    // Five seconds into a two-second clip, a looping source is at 1 and a single play stays at 2.
    return loop ? std::fmod(elapsed, clip.Length()) : std::min(elapsed, clip.Length());
}

} // namespace engine
