/*
 * Plays sounds through SDL_mixer: short clips are decoded whole and share the channels, longer
 * ones are streamed as the library's single piece of music. `Load` caches each clip by name, and
 * an `AudioClip` is a bare pointer into that cache, so it must not be used after the mixer is
 * gone. Each `Play` that starts a sound takes a new voice number, and the number recorded for a
 * channel or the stream tells whether an old voice still owns it. With no device, clips still load
 * and know their lengths, but `Play` returns 0.
 */
#include "engine/audio/Mixer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace engine {

struct AudioClip::Data {
    std::string name;
    // The readers refer to these bytes without copying them, and a stream goes on reading while it
    // plays. They are declared before `stream` so that they are destroyed after it.
    std::string bytes;
    float length = 0;
    // Taken from the same counter as the voices, so a smaller number means longer unused.
    Mixer::Voice lastPlayed = 0;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> decoded{nullptr, &Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, &Mix_FreeMusic};

    SDL_RWops* Reader() const { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }
};

namespace {

constexpr float LongestDecodedSeconds = 12;
// Decoded, a clip takes ten times the room of its file: about 17 seconds of sound in all.
constexpr std::size_t MostDecodedBytes = 6 << 20;

// The library only tells a length while a device is open. An Ogg file states its rate in its first packet and its
// number of samples in its last page.
std::optional<float> OggLength(std::string_view bytes) {
    constexpr std::size_t RateOffset = 12, SamplesOffset = 6;
    const auto header = bytes.find("\1vorbis");
    const auto lastPage = bytes.rfind("OggS");
    std::uint32_t rate = 0;
    std::uint64_t samples = 0;
    // The npos tests come first, because adding an offset to npos would wrap around and pass the
    // size tests.
    if (header == bytes.npos || lastPage == bytes.npos || header + RateOffset + sizeof rate > bytes.size() ||
        lastPage + SamplesOffset + sizeof samples > bytes.size())
        return std::nullopt;
    // Copied out byte by byte, as the fields may lie at unaligned addresses. They are
    // little-endian, so they are swapped where the machine isn't: 88200 samples at a rate of 44100
    // give 2 seconds.
    std::memcpy(&rate, &bytes[header + RateOffset], sizeof rate);
    std::memcpy(&samples, &bytes[lastPage + SamplesOffset], sizeof samples);
    if (rate == 0)
        return std::nullopt;
    return static_cast<float>(SDL_SwapLE64(samples)) / static_cast<float>(SDL_SwapLE32(rate));
}

void LimitMix(void* limiter, Uint8* mix, int bytes) {
    // SDL_mixer calls this from the audio thread with a length in bytes, so 8192 bytes are 2048
    // samples. The cast relies on the float format that `Open` asks for and allows no change to.
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

int MixerVolume(float volume) {
    // The clamp matters below 0 too, where SDL_mixer would only report the volume instead of
    // setting it. A volume of 0.5 becomes 64 of 128.
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

AudioClip AudioClip::Load(std::string_view name) {
    return Global<Mixer>().Load(name);
}

AudioClip AudioClip::FromJson(const Source& source) {
    if (source.Value().IsNull())
        return {};
    const auto name = source.As<std::string>();
    try {
        return Load(name);
    } catch (const Error& error) {
        source.Fail(error.what());
    }
}

std::string_view AudioClip::Name() const {
    return data ? std::string_view(data->name) : "";
}
float AudioClip::Length() const {
    return data ? data->length : 0;
}

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (!open)
        return;
    // The callback goes first, so that the audio thread no longer uses the limiter. The clips are
    // then freed while the library is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
    // Mixed as floats, a loud moment reaches the limiter whole instead of clipped.
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(Limiter::Rate, AUDIO_F32SYS, Limiter::Channels, 1024, nullptr, 0) == 0;
    if (!open)
        return Log::Warning("no sound device, so the game is silent ({})", SDL_GetError());
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(LimitMix, &limiter);
}

AudioClip Mixer::Load(std::string_view name) {
    auto found = clips.find(name);
    if (found == clips.end()) {
        const std::string file = Format("audio/{}.ogg", name);
        std::string bytes = Assets::Read(file);
        const auto length = OggLength(bytes);
        if (!length)
            throw Error("{}: not an Ogg Vorbis file", file);
        auto data = std::make_unique<AudioClip::Data>();
        data->name = name;
        data->length = *length;
        // Without a device only the length is needed. The entry isn't read again later, so `Open`
        // has to come before the first load of a clip that is to be heard.
        if (open)
            data->bytes = std::move(bytes);
        found = clips.emplace(name, std::move(data)).first;
    }
    AudioClip clip;
    clip.data = found->second.get();
    return clip;
}

void Mixer::Prepare(AudioClip clip) {
    if (!open || !clip || clip.data->length > LongestDecodedSeconds)
        return;
    // Counts as a play, so that a clip decoded ahead isn't the first to be let go before it is
    // heard.
    clip.data->lastPlayed = ++lastVoice;
    if (!clip.data->decoded)
        Decode(*clip.data);
}

Mixer::Voice Mixer::Play(AudioClip clip, float volume, bool loop) {
    if (!open || silent || !clip)
        return 0;
    AudioClip::Data& data = *clip.data;
    const Voice voice = ++lastVoice;

    // There is one stream, so a new long clip replaces the one playing, whose voice then no longer
    // matches `streamVoice`.
    if (data.length > LongestDecodedSeconds) {
        if (!data.stream)
            data.stream.reset(Mix_LoadMUS_RW(data.Reader(), 1));
        Mix_VolumeMusic(MixerVolume(volume));
        if (!data.stream || Mix_PlayMusic(data.stream.get(), loop ? -1 : 1) != 0)
            Log::Error("can't play {}: {}", data.name, Mix_GetError());
        return streamVoice = voice;
    }

    if (!data.decoded)
        Decode(data);
    data.lastPlayed = voice;
    // Gives -1 when all channels are busy; the new sound is then dropped rather than cutting off
    // another.
    const int channel = Mix_GroupAvailable(-1);
    if (!data.decoded)
        Log::Error("can't play {}: {}", data.name, Mix_GetError());
    if (!data.decoded || channel < 0)
        return 0;
    // Set before the sound starts, so that it doesn't begin at the volume the channel had last.
    Mix_Volume(channel, MixerVolume(volume));
    // Here the count is of repeats, so 0 plays once; for the stream above it is of plays, hence
    // the 1.
    Mix_PlayChannel(channel, data.decoded.get(), loop ? -1 : 0);
    return channelVoices[channel] = voice;
}

void Mixer::SetVolume(Voice voice, float volume) {
    // 0 is what `Play` returns when nothing started, so it must not match any sound.
    if (voice != 0 && voice == streamVoice)
        Mix_VolumeMusic(MixerVolume(volume));
    else if (const auto channel = ChannelOf(voice))
        Mix_Volume(*channel, MixerVolume(volume));
}

void Mixer::Stop(Voice voice) {
    if (voice != 0 && voice == streamVoice)
        Mix_HaltMusic();
    else if (const auto channel = ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

void Mixer::Silence() {
    // Never reset here, so later calls to `Play` return 0 as well.
    silent = true;
    if (!open)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

// Makes room for the clip by letting go of those that have waited longest since they were played.
void Mixer::Decode(AudioClip::Data& clip) {
    clip.decoded.reset(Mix_LoadWAV_RW(clip.Reader(), 1));
    if (!clip.decoded)
        return;
    ++decodeCount;
    decodedBytes += clip.decoded->alen;
    // Two 10-second stereo clips take about 7 MB, over the limit of 6 MiB, so decoding the second
    // lets go of the first unless it is playing. Freeing a playing chunk would cut it off, so when
    // nothing else is left the total stays above the limit.
    while (decodedBytes > MostDecodedBytes) {
        AudioClip::Data* oldest = nullptr;
        for (const auto& [name, other] : clips)
            if (other->decoded && other.get() != &clip && !IsPlaying(*other) &&
                (!oldest || other->lastPlayed < oldest->lastPlayed))
                oldest = other.get();
        if (!oldest)
            return;
        decodedBytes -= oldest->decoded->alen;
        oldest->decoded.reset();
    }
}

bool Mixer::IsPlaying(const AudioClip::Data& clip) const {
    for (int channel = 0; channel < ChannelCount; ++channel)
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == clip.decoded.get())
            return true;
    return false;
}

std::optional<int> Mixer::ChannelOf(Voice voice) const {
    // An entry stays until its channel is used again; from then on the old voice finds nothing,
    // and can't stop the newer sound.
    const auto found = std::ranges::find(channelVoices, voice);
    if (voice == 0 || found == channelVoices.end())
        return std::nullopt;
    return static_cast<int>(found - channelVoices.begin());
}

} // namespace engine
