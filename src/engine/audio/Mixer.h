#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"

#include <array>

namespace engine {

// The sound device, `Global<Mixer>()`. Until it is opened, and where there is none, it plays nothing. Short clips are
// decoded and mixed, and the ones played last stay decoded; of the long ones, the newest is streamed.
class Mixer {
public:
    // One playing of a clip. It goes stale when it ends, and 0 is none.
    using Voice = int;

    Mixer();
    ~Mixer();

    void Open();
    AudioClip Load(std::string_view name);

    // Decodes a short clip now, at a loading point, so that its first playing doesn't decode it in mid-frame. It
    // counts as played, so that the clips prepared last are the ones kept.
    void Prepare(AudioClip clip);
    Voice Play(AudioClip clip, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    // Stops everything that plays, and plays nothing from now on: for what the game still does once the player has
    // left it.
    void Silence();
    // What the short clips take decoded, in bytes.
    std::size_t DecodedBytes() const { return decodedBytes; }
    // How many times a clip has been decoded since the device opened.
    int DecodeCount() const { return decodeCount; }

private:
    static constexpr int ChannelCount = 32;

    std::optional<int> ChannelOf(Voice voice) const;
    void Decode(AudioClip::Data& clip);
    bool IsPlaying(const AudioClip::Data& clip) const;

    std::map<std::string, std::unique_ptr<AudioClip::Data>, std::less<>> clips;
    std::array<Voice, ChannelCount> channelVoices{};
    Voice streamVoice = 0;
    Voice lastVoice = 0;
    std::size_t decodedBytes = 0;
    int decodeCount = 0;
    // Used by the device's own thread.
    Limiter limiter;
    bool open = false;
    bool silent = false;
};

} // namespace engine
