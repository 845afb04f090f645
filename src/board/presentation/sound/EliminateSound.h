#pragma once

#include "board/presentation/sound/EliminateSoundType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

#include <map>
#include <set>
#include <vector>

namespace EliminateModule {

struct EliminateLevelData;

// Plays the board's sounds and its music. Each sound keeps a few sources, and bursts of one sound are thinned out.
class EliminateSound : public engine::Component {
public:
    // "board/bomb", or {"clip": "board/bomb", "volume": 0.8}
    struct Recording {
        engine::AudioClip clip;
        float volume = 1;

        static Recording FromJson(const engine::Source& source);
    };

    void Describe(engine::Fields& f) override;
    // At every level start.
    void InitialSound();
    // The sounds that the level's moves and items make: those of every move, and of each kind of item on its pages.
    static std::set<EliminateSoundType> SoundsOf(const EliminateLevelData& level);
    // Decodes the level's sounds while it loads, one a frame, so that none is decoded in mid-play.
    void PrepareSounds(const EliminateLevelData& level);

    void PlaySound(EliminateSoundType soundType, engine::Vec2 position);
    void PlaySound(EliminateItemType itemType, engine::Vec2 position) { PlaySound(SoundOf(itemType), position); }
    // Each call moves on to the next tune of the playlist.
    void PlayBackground();
    void MuteBackground();
    void ClearBackground();
    // Everything but the music.
    void Clear();

    int PlayingCount(EliminateSoundType soundType) const;
    // The place in the playlist of the tune that plays.
    std::optional<int> PlayingBackground() const;

private:
    static constexpr float LONG_AGO = -100;

    struct OneSound {
        Recording originSound;
        float lastTime = LONG_AGO;
        std::vector<engine::Handle<engine::AudioSource>> soundList{};

        int PlayingCount() const;
        // Makes one when all are busy.
        engine::AudioSource& IdleSource(engine::Object& instanceHook);
        void Stop();
        void Clear();
    };

    void OnFrame(float dt) override;
    static engine::Routine Prepare(std::vector<engine::AudioClip> clips);

    std::map<EliminateSoundType, Recording> recordings;
    std::vector<Recording> backgrounds;
    std::map<EliminateSoundType, OneSound> sounds;
    std::vector<OneSound> backgroundSounds;
    std::size_t currentBackgroundIndex = 0;
    float soundCurrentTime = 0;
    engine::RoutineHandle preparing;
};

} // namespace EliminateModule
