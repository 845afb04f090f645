/*
 * Sound is tested here both without a device, where stepped time moves a source along, and through
 * SDL's disk driver, which writes what would be heard to a file. The device tests hand Record a
 * lambda that plays something, and judge the float samples it reads back. The last test drives the
 * limiter alone, on a mix made by hand, and needs no application.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace engine::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The largest distance from zero on either side, so -0.5 counts as 0.5; no samples at all give 0.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

class Audio : public EngineTest {
protected:
    static Handle<AudioSource> Play(std::string_view clip) {
        const auto source = Object::Create("Sound")->Add<AudioSource>();
        source->SetClip(AudioClip::Load(clip));
        source->Play();
        return source;
    }

    // What the device is given during the half second after `play`. Ends the application.
    std::vector<float> Record(const std::function<void()>& play) {
        const std::string file = folder / "device.raw";
        Launch(HeadlessOptions());
        // SDL takes its driver and output file from the environment, so both are set before the
        // mixer opens and removed straight after, lest a device opened later in this process write
        // to the same file.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        Global<Mixer>().Open();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");

        play();
        // Measured after `play` returns: what the file holds already, plus half a second of float
        // samples for each channel. The samples returned therefore begin with what was written
        // before and during `play`.
        const auto wanted = std::filesystem::file_size(file) + Limiter::Rate / 2 * Limiter::Channels * sizeof(float);
        // At most 3000 waits of 10 ms, so a device that stops writing fails the test after about
        // 30 s instead of hanging it.
        for (int waits = 0; waits < 3000 && std::filesystem::file_size(file) < wanted; ++waits)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Shutdown();

        // Starts as zeros, so a file that stayed too short reads as silence at its end.
        std::vector<float> samples(wanted / sizeof(float));
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(samples.data()), std::streamsize(wanted));
        return samples;
    }

    TempFolder folder;
};

TEST_F(Audio, WithoutADeviceASourcePlaysForItsClipsLength) {
    const auto source = Play("win");
    StepSeconds(source->Clip().Length() - 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    // The steps went 0.1 s past the end, but the position stops exactly at the clip's length.
    EXPECT_EQ(source->Position(), source->Clip().Length());

    source->Play();
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, AMissingOrMalformedClipIsNamed) {
    // Only the four bytes that start an Ogg page: the file is found, but there is no sound in it
    // to read.
    Assets::Override("audio/torn.ogg", "OggS");
    EXPECT_THAT([] { AudioClip::Load("torn"); }, ThrowsMessage<Error>(HasSubstr("audio/torn.ogg")));
    EXPECT_THAT([] { AudioClip::Load("absent"); }, ThrowsMessage<Error>(HasSubstr("audio/absent.ogg")));
}

TEST_F(Audio, MusicReachesTheDevice) {
    EXPECT_GT(Peak(Record([] { Play("background1"); })), 0.02f);
}

// As when the game plays on unseen after the player has closed it.
TEST_F(Audio, ASilencedDeviceIsGivenNothingOfWhatComesAfter) {
    const auto samples = Record([] {
        Global<Mixer>().Silence();
        Play("background1");
        Play("win");
    });
    EXPECT_EQ(Peak(samples), 0.f);
}

TEST_F(Audio, AHeapOfExplosionsReachesTheDeviceUnclipped) {
    const std::vector<float> samples = Record([] {
        for (int i = 0; i < 12; ++i)
            Play("bomb");
    });
    // Twelve equal clips add up to far more than the ceiling, so the peak must rest on it. Few
    // samples may come near it, as a mix that was merely cut off would stay flat there for long.
    EXPECT_NEAR(Peak(samples), Limiter::Ceiling, 0.001f);
    EXPECT_LT(std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.94f; }), 1000);
}

TEST_F(Audio, OnlyTheClipsPlayedLastStayDecoded) {
    static constexpr std::size_t Budget = 6 << 20, BytesPerSecond = Limiter::Rate * Limiter::Channels * sizeof(float);
    const std::vector<float> samples = Record([] {
        Mixer& mixer = Global<Mixer>();
        float seconds = 0;
        for (const std::filesystem::path file : Assets::List("audio")) {
            const AudioClip clip = AudioClip::Load(file.stem().string());
            if (clip.Length() > 5)
                continue;
            seconds += clip.Length();
            mixer.Stop(mixer.Play(clip, 0, false));
            EXPECT_LE(mixer.DecodedBytes(), Budget) << file;
        }
        // Decoded together, the short clips must exceed 12 MiB, twice the budget, or the check in
        // the loop would prove little. A failure here leaves only the lambda; Record goes on.
        ASSERT_GT(seconds * BytesPerSecond, 2 * Budget) << "too few clips to fill the budget";
        Play("bomb");
    });
    EXPECT_GT(Peak(samples), 0.02f) << "the clip played last is still heard";
}

TEST_F(Audio, APreparedClipIsDecodedOnceAndPlaysAtOnce) {
    const std::vector<float> samples = Record([] {
        Mixer& mixer = Global<Mixer>();
        const int before = mixer.DecodeCount();
        // The clip is loaded anew each time, yet decoded once: what is decoded belongs to the
        // clip's file, not to one AudioClip object.
        mixer.Prepare(AudioClip::Load("bomb"));
        mixer.Prepare(AudioClip::Load("bomb"));
        mixer.Prepare(AudioClip::Load("background1"));
        EXPECT_EQ(mixer.DecodeCount(), before + 1) << "music is streamed, not decoded";
        Play("bomb");
        EXPECT_EQ(mixer.DecodeCount(), before + 1);
    });
    EXPECT_GT(Peak(samples), 0.02f);
}

TEST(Limiting, LeavesAQuietMixAloneAndRecoversFromALoudOne) {
    Limiter limiter;
    std::vector<float> mix(Limiter::Rate * Limiter::Channels, 0.5f);
    // One loud sample in a steady 0.5. It is turned down by Ceiling / 3, and the next, at about
    // the same gain, comes to Ceiling / 6, which is below 0.2 for a ceiling up to 1. The sample
    // before it is untouched, and by the end of the second the gain is back at exactly 1.
    mix[100] = -3;
    limiter.Apply(mix);
    EXPECT_EQ(mix[99], 0.5f);
    EXPECT_FLOAT_EQ(mix[100], -Limiter::Ceiling);
    EXPECT_LT(mix[101], 0.2f);
    EXPECT_EQ(mix.back(), 0.5f);
}

} // namespace
} // namespace engine::test
