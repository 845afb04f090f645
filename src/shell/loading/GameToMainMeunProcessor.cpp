/*
 * Closes the board, fills the progress over half a second, then opens the main city and finishes
 * when that calls back. The routine runs on GameStart, so the destructor has to stop it.
 */
#include "shell/loading/GameToMainMeunProcessor.h"

#include "board/play/Eliminate.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void GameToMainMeunProcessor::Start() {
    leaving = GameStart::Instance().StartRoutine(LeaveLevel());
}

Routine GameToMainMeunProcessor::LeaveLevel() {
    constexpr float duration = 0.5f;
    GameStart& game = GameStart::Instance();
    Eliminate::instance().Close();
    game.SetIsPlaying(false);

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // May pass 1: 0.52 seconds elapsed gives 1.04. Full progress doesn't end the transition;
        // IsDone stays false until Finish.
        process = elapsed / duration;
        co_await NextFrame();
    }

    AudioServiceExtension::PlayBackgroundMusic();
    game.OpenMainCity(WhileAlive(this, [this, &game] {
        SDKServiceExtension::TrackLoadingSuccess(game.SDKService(), "level", "home", game.PlayingLevel());
        // What the level held is free now, behind the loading window.
        ReturnFreeMemory();
        Finish();
    }));
}

} // namespace Tessel::Framework::MatchGame
