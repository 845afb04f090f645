/*
 * Enters a level from outside the board by closing the board and showing a game anew. Once the
 * level is loaded, the city is hidden, the start is reported, play begins and the music stops.
 */
#include "screens/loading/MainMenuToGameProcessor.h"

#include "economy/tracking/OrvelSatisticUtil.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioService.h"
#include "shell/prefs/PlayerPrefService.h"

namespace Tessel::Framework::MatchGame {

void MainMenuToGameProcessor::Load(const Eliminate::SetupInfo& setup, Eliminate::LoadListener onLoading,
                                   Eliminate::LoadListener onCompleted) {
    Eliminate::instance().Close();
    Eliminate::instance().ShowGame(setup, std::move(onLoading), std::move(onCompleted));
}

void MainMenuToGameProcessor::OnLoadEnded() {
    GameStart& game = GameStart::Instance();
    game.SetPlayTimesOnThisLaunch(game.PlayTimesOnThisLaunch() + 1);
}

void MainMenuToGameProcessor::OnLoaded() {
    GameStart& game = GameStart::Instance();
    const int level = game.PlayingLevel();
    game.HideMainCity();
    OrvelSatisticUtil::ReportLevelStart(ChosenBoosterNames());
    // True only for a level above 10 that has no wins yet: level 11 passes until its first win,
    // level 10 never does.
    Eliminate::instance().SetSyntheticPopShow(level > 10 && game.PlayerPrefService().GetLevelWinTimes(level) == 0);
    BeginPlay("home");
    game.AudioService().StopMusic();
}

} // namespace Tessel::Framework::MatchGame
