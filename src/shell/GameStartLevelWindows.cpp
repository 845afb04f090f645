// The windows around a level: the start panel, pause, won and failed.
#include "board/play/Eliminate.h"
#include "screens/failure/FailureWindow.h"
#include "screens/level/LevelWindow.h"
#include "screens/pause/PauseWindow.h"
#include "screens/success/SuccessWindow.h"
#include "shell/GameStart.h"
#include "shell/windows/WindowRejectService.h"
#include "shell/windows/WindowService.h"

namespace Tessel::Framework::MatchGame {
namespace {

// Opens, refills and closes the windows around a level. The level and success windows are reused
// if they exist, with the new data put in the view model before they are shown again; failure and
// pause get a new view model at each opening. Closing goes through a request raised on the view
// model, after a check that the handle still holds a suitable window.
bool IsShown(engine::Handle<engine::Window> window) {
    return window && window->IsShown();
}

// Shown or hidden, and not on its way out already.
bool IsKept(engine::Handle<engine::Window> window) {
    return window && !window->IsDismissed();
}

// A window fills itself as it is shown, so one that is up already has to go first.
void ShowAfresh(engine::Window& window) {
    window.Hide(false);
    window.Show();
}

} // namespace

void GameStart::OpenLevelWindow(const LevelEnterData* userData) {
    // Moves to the player's current level. The longer overload leaves playingLevel alone, so
    // RetryGame after replaying level 5 stays on 5 even if the player has reached 9.
    playingLevel = CurPlayerLevel();
    OpenLevelWindow(GameLoadingType::Game, userData, false, 1);
}

void GameStart::OpenLevelWindow(GameLoadingType gameLoadingType, const LevelEnterData* userData, bool mapLevel,
                                int levelId) {
    isMapLevel = mapLevel;
    mapLevelId = levelId;
    const auto prepare = [&](LevelViewModel& model) {
        model.gameLoadingType = gameLoadingType;
        // Copied, so the caller's entry may be a local. Null resets it, or a reused panel would
        // keep the activity data of its last opening.
        model.LevelEnterData = userData ? *userData : LevelEnterData{};
    };
    if (const auto window = WindowService().FindWindow<LevelWindow>()) {
        prepare(window->ViewModel());
        return ShowAfresh(*window);
    }
    const auto model = std::make_shared<LevelViewModel>();
    prepare(*model);
    WindowService().OpenWindow<LevelWindow>(model);
}

void GameStart::ReFreshLevelWindow() {
    // The choice on a hidden panel belongs to the level that it started.
    if (const auto window = WindowService().FindWindow<LevelWindow>(); IsShown(window))
        window->ViewModel().UpdateToolState(playingLevel);
}

void GameStart::OpenSuccessWindow(const Statistics& statistics) {
    if (successWindow) {
        successWindow->ViewModel().SetStatisticsData(statistics);
        return ShowAfresh(*successWindow);
    }
    const auto model = std::make_shared<SuccessViewModel>();
    model->SetStatisticsData(statistics);
    successWindow = WindowService().OpenWindow<SuccessWindow>(model);
}

void GameStart::OpenFailureWindow(const EliminateModule::EliminateLoseInfo& loseInfo) {
    failureWindow = WindowService().OpenWindow<FailureWindow>(std::make_shared<FailureViewModel>(loseInfo));
}

void GameStart::OpenPauseWindow(const Statistics& statistics) {
    // Returning here also skips the lock below, so a refused pause leaves the board playable.
    if (IsShown(pauseWindow) || IsShown(successWindow) || IsShown(failureWindow) ||
        WindowRejectService().ExistRejectWindowOpening<PauseWindow>())
        return;
    const auto model = std::make_shared<PauseViewModel>();
    model->StatisticsData = statistics;
    pauseWindow = WindowService().OpenWindow<PauseWindow>(model);
    // Held until OnPauseReturn unlocks the board.
    Eliminate::instance().LockInteraction();
}

void GameStart::TryClosePauseWindow() {
    // A hidden window is dismissed too, while one already leaving gets no second request, so
    // several callers may ask.
    if (IsKept(pauseWindow))
        pauseWindow->ViewModel().DismissRequest.Raise();
}

void GameStart::TryCloseFailureWindow() {
    if (IsKept(failureWindow))
        failureWindow->ViewModel().DismissRequest.Raise();
}

void GameStart::TrySuccessWindow() {
    // Hidden rather than dismissed, so OpenSuccessWindow can refill the same window.
    if (IsShown(successWindow))
        successWindow->ViewModel().HideRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
