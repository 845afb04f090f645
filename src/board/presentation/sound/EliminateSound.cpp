/*
 * Turns sound types into playing audio sources. `Describe` fills the recordings, `InitialSound`
 * copies them into runtime entries, and `PlaySound` and `PlayBackground` work on those copies, so
 * nothing sounds before `InitialSound` has run. An entry gathers its sources on demand and reuses
 * the idle ones until it is cleared. Decoding ahead runs apart from this: `PrepareSounds` reads
 * the recordings directly and hands their clips to a routine.
 */
#include "board/presentation/sound/EliminateSound.h"

#include "board/model/level/EliminateLevelData.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Fields.h"
#include "engine/core/Global.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateSound);

namespace {

// Seconds that must lie between two starts of one sound type.
constexpr float SHORTEST_GAP = 0.1f;
// Sources of one sound type that may play together; a seventh request is dropped.
constexpr int MOST_AT_ONCE = 6;
// Beyond this, a float clock gets too coarse for the gap.
constexpr float CLOCK_LIMIT = 100'000;

// What swaps, falls, matches, special pieces, combos, praises and the HUD sound like, in any level. The two longest
// praises, the level's end and the exchange booster are left out: they are rarer, and decoded, all of them would not
// fit beside the level's own in the room that the mixer keeps.
constexpr EliminateSoundType PLAY_SOUNDS[] = {
    EliminateSoundType::ItemSelected, EliminateSoundType::SwitchHand, EliminateSoundType::SwitchFail,
    EliminateSoundType::Fall,         EliminateSoundType::Eliminate,  EliminateSoundType::Line,
    EliminateSoundType::Bomb,         EliminateSoundType::Missle,     EliminateSoundType::MissleHit,
    EliminateSoundType::Synthetic,    EliminateSoundType::Combo,      EliminateSoundType::Combo1,
    EliminateSoundType::Combo2,       EliminateSoundType::Combo3,     EliminateSoundType::Combo4,
    EliminateSoundType::Combo5,       EliminateSoundType::PraiseGood, EliminateSoundType::PraiseCool,
    EliminateSoundType::PraiseGenius, EliminateSoundType::PanelIn,    EliminateSoundType::PanelOut,
    EliminateSoundType::HeartBeat,    EliminateSoundType::EnergyAdd,  EliminateSoundType::EnergyPop,
};

// Besides the sound of a hit, some kinds make one of their own.
constexpr struct {
    EliminateItemType kind;
    EliminateSoundType sound;
} OWN_SOUNDS[] = {
    {EliminateItemType::Virus, EliminateSoundType::VirusSpread},
    {EliminateItemType::Train, EliminateSoundType::TrainFly},
};

// A listener is item data too, so the walk calls itself and reaches listeners of listeners. Silent
// kinds put `None` into the set, which `SoundsOf` takes out once at the end.
void AddItemSounds(const EliminateItemData& item, std::set<EliminateSoundType>& sounds) {
    sounds.insert(SoundOf(item.itemType));
    for (const auto& own : OWN_SOUNDS)
        if (own.kind == item.itemType)
            sounds.insert(own.sound);
    for (const auto& listener : item.itemListeners)
        AddItemSounds(listener, sounds);
}

} // namespace

// A bare string leaves the volume at 1. An object must name its clip, may give a volume, and is
// refused if it holds any other field.
EliminateSound::Recording EliminateSound::Recording::FromJson(const Source& source) {
    if (source.Value().IsString())
        return {source.As<AudioClip>()};
    Recording recording;
    Fields f(source);
    f.Required("clip", recording.clip);
    f("volume", recording.volume);
    f.RejectUnknown();
    return recording;
}

int EliminateSound::OneSound::PlayingCount() const {
    return static_cast<int>(std::ranges::count_if(soundList, [](const auto& source) { return source->IsPlaying(); }));
}

AudioSource& EliminateSound::OneSound::IdleSource(Object& instanceHook) {
    for (auto source = soundList.rbegin(); source != soundList.rend(); ++source)
        if (!(*source)->IsPlaying())
            return **source;
    // Clip and volume are set once here, because every source in the list plays the same
    // recording. The caller gets the source itself, not its place in the list, so later growth of
    // the list does not disturb it.
    const auto source = Object::Create(std::string(originSound.clip.Name()), instanceHook)->Add<AudioSource>();
    source->SetClip(originSound.clip);
    source->SetVolume(originSound.volume);
    return *soundList.emplace_back(source);
}

void EliminateSound::OneSound::Stop() {
    for (const auto& source : soundList)
        source->Stop();
}

void EliminateSound::OneSound::Clear() {
    // The list is emptied before its objects are destroyed, so no handle to a dead source stays
    // behind for `IdleSource` to find.
    for (const auto& source : std::exchange(soundList, {}))
        source->Owner().DestroyNow();
}

void EliminateSound::Describe(Fields& f) {
    f("sounds", recordings);
    f("backgrounds", backgrounds);
}

void EliminateSound::InitialSound() {
    // The old sources must go while the entries still hold their handles; emptying the containers
    // first would leave the objects behind with nothing to reach them by. `currentBackgroundIndex`
    // is not reset, so the next level carries on in the playlist.
    Clear();
    ClearBackground();
    sounds.clear();
    for (const auto& [type, recording] : recordings)
        sounds[type] = {recording};
    backgroundSounds.clear();
    for (const auto& recording : backgrounds)
        backgroundSounds.push_back({recording});
    soundCurrentTime = 0;
}

std::set<EliminateSoundType> EliminateSound::SoundsOf(const EliminateLevelData& level) {
    // Being a set, it keeps a sound once however many items make it, so no type is queued twice
    // for decoding.
    std::set<EliminateSoundType> found(std::begin(PLAY_SOUNDS), std::end(PLAY_SOUNDS));
    for (const auto& page : level.pages) {
        for (const auto& grid : page.grids)
            for (const auto& item : grid.items)
                AddItemSounds(item, found);
        for (const auto& item : page.itemControllers)
            AddItemSounds(item, found);
    }
    found.erase(EliminateSoundType::None);
    return found;
}

void EliminateSound::PrepareSounds(const EliminateLevelData& level) {
    std::vector<AudioClip> clips;
    // Types without a recording are skipped, as `PlaySound` skips them too.
    for (const EliminateSoundType sound : SoundsOf(level))
        if (const auto found = recordings.find(sound); found != recordings.end())
            clips.push_back(found->second.clip);
    // A run left over from an earlier level is stopped, so that two runs never decode side by
    // side.
    preparing.Stop();
    preparing = StartRoutine(Prepare(std::move(clips)));
}

// A clip takes up to 10 ms to decode: one a frame keeps the loading screen smooth.
Routine EliminateSound::Prepare(std::vector<AudioClip> clips) {
    for (const AudioClip clip : clips) {
        Global<Mixer>().Prepare(clip);
        co_await NextFrame();
    }
}

void EliminateSound::OnFrame(float dt) {
    soundCurrentTime += dt;
    if (soundCurrentTime <= CLOCK_LIMIT)
        return;
    soundCurrentTime = 0;
    // The start times have to go back together with the clock. A sound last started at 99,999
    // would otherwise see a gap of about -99,999 and stay silent until the clock had caught up.
    for (auto& [type, sound] : sounds)
        sound.lastTime = LONG_AGO;
}

void EliminateSound::PlaySound(EliminateSoundType soundType, Vec2 position) {
    const auto found = sounds.find(soundType);
    if (found == sounds.end())
        return;
    OneSound& sound = found->second;
    // With a last start at 2.00, a request at 2.05 is dropped and one at 2.15 passes. The first
    // request after a reset passes as well, since 0 - (-100) is far above the gap. Heartbeats skip
    // this test but not the limit on sources below.
    if (soundType != EliminateSoundType::HeartBeat && soundCurrentTime - sound.lastTime < SHORTEST_GAP)
        return;
    // Noted before the limit is checked, so a request that the limit drops still starts a new gap.
    sound.lastTime = soundCurrentTime;
    if (sound.PlayingCount() >= MOST_AT_ONCE)
        return;
    AudioSource& source = sound.IdleSource(Owner());
    source.Owner().SetPosition(position);
    source.Play();
}

void EliminateSound::PlayBackground() {
    if (backgroundSounds.empty())
        return;
    // The tune before is stopped first, so that two never overlap.
    MuteBackground();
    // Wraps the playlist: with three tunes the index runs 0, 1, 2, and then 3 becomes 0. It also
    // brings an index kept from a longer playlist back into range.
    currentBackgroundIndex %= backgroundSounds.size();
    AudioSource& source = backgroundSounds[currentBackgroundIndex++].IdleSource(Owner());
    source.SetLoop(true);
    source.Play();
}

void EliminateSound::MuteBackground() {
    for (OneSound& tune : backgroundSounds)
        tune.Stop();
    // Music can also sit among the ordinary sounds, under `Background`. `MuteBackground` and
    // `ClearBackground` therefore look there too, and `Clear` leaves that entry alone.
    if (const auto found = sounds.find(EliminateSoundType::Background); found != sounds.end())
        found->second.Stop();
}

void EliminateSound::ClearBackground() {
    for (OneSound& tune : backgroundSounds)
        tune.Clear();
    if (const auto found = sounds.find(EliminateSoundType::Background); found != sounds.end())
        found->second.Clear();
}

void EliminateSound::Clear() {
    for (auto& [type, sound] : sounds)
        if (type != EliminateSoundType::Background)
            sound.Clear();
}

int EliminateSound::PlayingCount(EliminateSoundType soundType) const {
    const auto found = sounds.find(soundType);
    return found == sounds.end() ? 0 : found->second.PlayingCount();
}

// Answers with the first tune that has a playing source, or nothing when the music is silent.
std::optional<int> EliminateSound::PlayingBackground() const {
    for (int tune = 0; tune < std::ssize(backgroundSounds); ++tune)
        if (backgroundSounds[tune].PlayingCount() > 0)
            return tune;
    return std::nullopt;
}

} // namespace EliminateModule
