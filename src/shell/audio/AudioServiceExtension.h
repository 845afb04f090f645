// The meta game's sounds by name, played through the running game's audio service.
#pragma once

#include <string>

namespace Tessel::Framework::MatchGame::AudioServiceExtension {

inline constexpr std::string_view BackgroundMusicPrefix = "background";

void PlayButtonClick();
void PlayPopup();
void PlayChestCreate();
void PlayChestOpen();
void PlayCardDown();
void PlayCardOpen();
void PlayBoxFall();
void PlayReward();
void PlayGameFailedMusic();
// Starts the next of the two background tracks in place of the one that is playing.
void PlayBackgroundMusic();

std::string ToAudioAssetsDataPath(const std::string& name);

} // namespace Tessel::Framework::MatchGame::AudioServiceExtension
