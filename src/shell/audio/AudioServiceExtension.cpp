/*
 * Passes fixed sound names to the running game's audio service. Background music also keeps state:
 * a global track number, which selects the track to start and then moves on.
 */
#include "shell/audio/AudioServiceExtension.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioService.h"

namespace Tessel::Framework::MatchGame::AudioServiceExtension {

namespace {

constexpr int BackgroundTrackCount = 2;

struct Playlist {
    int currentIndexMusic = 1;
};

AudioService& Service() {
    return GameStart::Instance().AudioService();
}

} // namespace

void PlayButtonClick() {
    Service().PlayAudio("ui_button_click");
}
void PlayPopup() {
    Service().PlayAudio("ui_popup");
}
void PlayChestCreate() {
    Service().PlayAudio("chest_create");
}
void PlayChestOpen() {
    Service().PlayAudio("chest_open");
}
void PlayCardDown() {
    Service().PlayAudio("starbox_card_down");
}
void PlayCardOpen() {
    Service().PlayAudio("starbox_card_open");
}
void PlayBoxFall() {
    Service().PlayAudio("starbox_box_fall");
}
void PlayReward() {
    Service().PlayAudio("ui_reward");
}
void PlayGameFailedMusic() {
    Service().PlayMusic("game_failed");
}

void PlayBackgroundMusic() {
    // With music off, the track number stays as it is, so no track is skipped.
    if (!Service().MusicAble())
        return;
    int& track = engine::Global<Playlist>().currentIndexMusic;
    // Matching by prefix stops either background track, even one still loading, but leaves
    // game_failed playing.
    Service().StopMusic([](std::string_view name) { return name.starts_with(BackgroundMusicPrefix); });
    Service().PlayMusic(engine::Format("{}{}", BackgroundMusicPrefix, track));
    // The number alternates within 1 to 2: 1 % 2 + 1 gives 2, and 2 % 2 + 1 gives 1.
    track = track % BackgroundTrackCount + 1;
}

std::string ToAudioAssetsDataPath(const std::string& name) {
    return AudioService::NormalizeName(name);
}

} // namespace Tessel::Framework::MatchGame::AudioServiceExtension
