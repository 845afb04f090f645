/*
 * Loads the level being played and moves on to the game, or takes the player back to the main city
 * when loading fails. OnEnter resets the state of the attempt, Start launches the load and follows
 * its progress, and OnCompleted sorts the result. BeginPlay then switches the game over to
 * playing.
 */
#include "screens/loading/LevelLoadingProcessor.h"

#include "economy/ads/FreeToolsService.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioService.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/prefs/PlayerPrefService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;
using namespace EliminateModule;

void LevelLoadingProcessor::OnEnter() {
    LoadingProcessorBase::OnEnter();
    GameStart& game = GameStart::Instance();
    game.SetReviveTimes(0);
    game.SetIsUpgraded(false);
    game.PlayerPrefService().SetLevelEnterTimes(game.PlayingLevel());
}

void LevelLoadingProcessor::Start() {
    GameStart& game = GameStart::Instance();
    try {
        Load(game.CreateLevelSetupInfo(game.PlayingLevel()),
             WhileAlive(this, [this](const EliminateGameLoadInfo& info) { process = info.Process(); }),
             WhileAlive(this, [this](const EliminateGameLoadInfo& info) { OnCompleted(info); }));
    } catch (const std::exception& error) {
        // Covers errors thrown while the load is being set up; a load that ends in a bad state
        // takes the same two steps in OnCompleted.
        OnLoadEnded();
        ReturnHome(error.what());
    }
}

void LevelLoadingProcessor::OnCompleted(const EliminateGameLoadInfo& info) {
    OnLoadEnded();
    if (info.LoadingState() != LoadingState::OK)
        return ReturnHome(EnumName(info.LoadingState()));
    Finish();
    OnLoaded();
}

void LevelLoadingProcessor::ReturnHome(std::string_view reason) {
    GameStart& game = GameStart::Instance();
    Log::Error("Level {} could not be loaded: {}", game.PlayingLevel(), reason);
    // The board is closed and the playing flag cleared before the main city opens. Finish waits
    // for the city's callback, so this processor stays in charge until then.
    Eliminate::instance().Close();
    game.SetIsPlaying(false);
    AudioServiceExtension::PlayBackgroundMusic();
    game.OpenMainCity(WhileAlive(this, [this] { Finish(); }));
}

void LevelLoadingProcessor::BeginPlay(std::string_view fromPage) {
    GameStart& game = GameStart::Instance();
    game.SetIsPlaying(true);
    game.InitGameBuiltInTools();
    // The chosen boosters are charged as the board places them, after the opening banner and any tutorial.
    Eliminate::instance().SetMusicAndSound(game.AudioService().AudioAble(), game.AudioService().MusicAble());
    game.FreeToolService().OnGamestart();
    SDKServiceExtension::TrackLoadingSuccess(game.SDKService(), fromPage, "level", game.PlayingLevel());
}

std::string LevelLoadingProcessor::ChosenBoosterNames() {
    std::string names;
    // Each name is followed by a comma, the last one too: two boosters give two commas, and none
    // gives an empty string.
    for (const PrePropType booster : GameStart::Instance().PreProps())
        names.append(EnumName(booster)).append(",");
    return names;
}

} // namespace Tessel::Framework::MatchGame
