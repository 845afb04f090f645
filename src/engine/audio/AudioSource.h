#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A sound of the built content, named by its file below "audio/" without the extension. A cheap reference.
class AudioClip {
public:
    struct Data;

    AudioClip() = default;
    // Throws when there is no such sound.
    static AudioClip Load(std::string_view name);
    static AudioClip FromJson(const Source& source);

    explicit operator bool() const { return data != nullptr; }
    std::string_view Name() const;
    // In seconds; 0 for no clip.
    float Length() const;

    bool operator==(const AudioClip&) const = default;

private:
    friend class Mixer;
    Data* data = nullptr;
};

// Plays one clip at a time. Its state follows game time, so the game behaves the same with and without a sound device.
// It stops when it is disabled or its object deactivated.
class AudioSource : public Component {
public:
    AudioClip Clip() const { return clip; }
    // Stops what is playing.
    void SetClip(AudioClip value);
    void SetVolume(float value);
    // Takes effect at the next `Play`.
    void SetLoop(bool value) { loop = value; }

    // From the start. Does nothing without a clip, or when the source is not running.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip: its length once it has played to the end, and 0 after `Stop`.
    float Position() const;

    // "clip", "volume", "loop", "playOnEnable"
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    std::optional<float> startTime;
    int voice = 0;
};

} // namespace engine
