/*
 * Turns the game's calls into calls on one board manager, which `InitialEliminate` creates and the
 * handle `manager` keeps. Nearly all methods use that handle without a test, so they need the
 * set-up first; the back button and `IsNormalGameState` check it and may come earlier. Levels,
 * moves, locks and questions are passed straight on, with a few guards and fixed orders added
 * here. Listeners are stored in the manager's `listeners` record, except the tutorial's, which the
 * tutorial itself keeps.
 */
#include "board/play/Eliminate.h"

#include "board/play/EliminateManager.h"
#include "board/presentation/tutorial/EliminateTutoral.h"
#include "engine/core/Global.h"
#include "engine/scene/Object.h"

using namespace EliminateModule;
using namespace engine;

// Each call gives the same object, so a manager set up through one call is there for the next.
Eliminate& Eliminate::instance() {
    return Global<Eliminate>();
}

void Eliminate::InitialEliminate(IResourcesManager& resourcesManager, ResourceLoadingListener onResourceLoading) {
    // A second call returns before it touches its arguments, so its asset source and its listener
    // are dropped.
    if (manager)
        return;
    // The handle is set before the manager's own set-up runs, so a loading listener that calls
    // back into this class finds it.
    manager = Object::Create("eliminate")->Add<EliminateManager>();
    manager->InitialManager(resourcesManager, std::move(onResourceLoading));
}

// Takes one of two ways to the level's data, depending on whether a board is shown. If the level
// cannot be had, both give false before the targets are asked for, and the two lists stay as the
// caller passed them.
bool Eliminate::GetPreShowInfo(int level, int times, std::vector<Sprite>& targetIcons, std::vector<int>& targetCounts) {
    // The level-start panel also opens over a shown board, which must keep its own record.
    if (manager->IsGameShowing()) {
        // Reads the level on the side and tests the pointer before using it, since a missing level
        // gives null.
        const auto levelData = manager->GetEliminateLevelData(level, times);
        return levelData && manager->GetTargetOriginInfo(*levelData, targetIcons, targetCounts);
    }
    // With no board shown, the level is loaded as the manager's current one. The result is tested
    // first because the current data is dereferenced right after it.
    return manager->LoadLevelData(level, times) == LoadingState::OK &&
           manager->GetTargetOriginInfo(*manager->GetCurrentLevelData(), targetIcons, targetCounts);
}

void Eliminate::ShowGame(int level, int times, LoadListener onGameLoading, LoadListener onGameLoadCompleted) {
    // Only the level and the play count are set; the other fields of the set-up keep their
    // defaults.
    ShowGame({.Level = level, .Times = times}, std::move(onGameLoading), std::move(onGameLoadCompleted));
}

void Eliminate::ShowGame(const SetupInfo& setupInfo, LoadListener onGameLoading, LoadListener onGameLoadCompleted) {
    manager->ShowGame(setupInfo, std::move(onGameLoading), std::move(onGameLoadCompleted));
}

void Eliminate::Retry(const SetupInfo& setupInfo, LoadListener onGameLoading, LoadListener onGameLoadCompleted) {
    // The running level is closed before `setupInfo` is read, so the reference must not point at
    // something that closing destroys.
    Close();
    ShowGame(setupInfo, std::move(onGameLoading), std::move(onGameLoadCompleted));
}

void Eliminate::Close() {
    manager->Close();
}

// Takes up a lost level again with more moves and boosters. The result of `AddSteps` is not looked
// at, so the boosters are handed over even if the moves are refused.
void Eliminate::ContinueAfterFailled(int stepCount, const PrePropData& eliminatePrePropData) {
    if (!manager->IsPlaying())
        return;
    manager->ContinueGame();
    // Goes through `AddSteps` and not straight to the manager, so that the background music is
    // started too.
    AddSteps(stepCount);
    manager->SetPreProps(eliminatePrePropData);
}

bool Eliminate::AddSteps(int count) {
    // A refused count leaves the music alone and tells the caller with false.
    if (!manager->AddInteractionCount(count))
        return false;
    manager->PlayBackgroundMuslc();
    return true;
}

void Eliminate::PauseGame() {
    manager->PauseGame();
}

void Eliminate::ResumeGame() {
    manager->ResumeGame();
}

void Eliminate::LockInteraction() {
    manager->LockInteractionCount();
}

// Locks are counted: after two locks, one unlock leaves a count of 1 and touches are still
// ignored. An unlock at 0 stays at 0.
void Eliminate::UnLockInteraction() {
    manager->UnLockInteractionCount();
}

void Eliminate::SetLevelProps(const PrePropData& eliminatePrePropData) {
    manager->SetLevelProps(eliminatePrePropData);
}

void Eliminate::ChangePropCount(PropType propType, int count) {
    manager->ChangePropCount(propType, count);
}

void Eliminate::TriggerGameWin() {
    if (manager->IsPlaying())
        manager->TriggerGameWinnedEvent();
}

void Eliminate::TriggerGameLose() {
    if (manager->IsPlaying())
        manager->TriggerGameLosedEvent(EliminateLoseType::UnKonw);
}

void Eliminate::BackButtonClickWithTargetInfo() {
    // The back key works on every screen, even before the board is set up.
    if (manager)
        manager->BackButtonClicked();
}

void Eliminate::SetLanguage(SystemLanguage language) {
    manager->SetLocalLanguage(language);
}

void Eliminate::SetMusicAndSound(bool shouldPlaySound, bool shouldPlayMusic) {
    SetMusic(shouldPlayMusic);
    SetSound(shouldPlaySound);
}

void Eliminate::SetMusic(bool) {
    manager->SetMusic();
}

void Eliminate::SetSound(bool) {
    manager->SetSound();
}

void Eliminate::BesierMove(ObjectHandle object, Vec2 start, Vec2 corner, Vec2 end, float timeCost, float delay,
                           bool shouldRotate, float cornerScale, float cornerAngle, FlightListener onComplete) {
    manager->BesierMove(object, start, corner, end, timeCost, delay, shouldRotate, cornerScale, cornerAngle,
                        std::move(onComplete));
}

// The order matters: the handle is tested first, so this may be asked before the set-up, and the
// later questions are reached only while a level is being played.
bool Eliminate::IsNormalGameState() {
    return manager && manager->IsPlaying() && !manager->IsPause() && !manager->IsGameWin() && !manager->IsGameLose() &&
           !manager->IsTargetPropAnimaPlaying() && !manager->ShouldTutoral();
}

bool Eliminate::GetCurrentTargetInfo(std::vector<EliminateItemType>& itemTypes, std::vector<Sprite>& targetIcons,
                                     std::vector<int>& targetCounts) {
    return manager->GetTargetCurrentInfo(itemTypes, targetIcons, targetCounts);
}

// A caller that keeps the shared pointer keeps the data alive past `Close`, but it then describes
// the old level.
std::shared_ptr<const EliminateLevelData> Eliminate::GetCurrentLevelData() const {
    return manager->GetCurrentLevelData();
}

// Passes no play count, unlike `GetPreShowInfo`, and so leaves that to the manager.
std::shared_ptr<const EliminateLevelData> Eliminate::GetEliminateLevelData(int level) {
    return manager->GetEliminateLevelData(level);
}

EliminateStatisticsData Eliminate::InstantiateStatisticsData() {
    return manager->InstantiateStatisticsData();
}

// All five results are plain `int` references, so two that change places still compile; keep the
// order the same here and in `GetCounts`.
void Eliminate::GetSyntheticInfo(int& missleCount, int& horizonCount, int& verticalCount, int& bombCount,
                                 int& exchangeCount) const {
    manager->SyntheticCounter().GetCounts(missleCount, horizonCount, verticalCount, bombCount, exchangeCount);
}

int Eliminate::GetInteractionUsedCount() const {
    return manager->GetInteractionUsedCount();
}

int Eliminate::GetInteractionLeftCount() const {
    return manager->GetInteractionLeftCount();
}

ObjectHandle Eliminate::GetLevelBoxRect() const {
    return manager->GetLevelBoxRect();
}

// An empty function takes the listener away, as `Tell` skips an empty one. Here and below, the
// `decltype` ties the parameter to the field in `BoardListeners`, so a changed signature there
// needs no change here.
void Eliminate::AddGameStartEvent(decltype(Listeners::onGameStart) listener) {
    manager->listeners.onGameStart = std::move(listener);
}

void Eliminate::AddPrePropsPlacedEvent(decltype(Listeners::OnPrePropsPlaced) listener) {
    manager->listeners.OnPrePropsPlaced = std::move(listener);
}

void Eliminate::AddGameWinnedEvent(decltype(Listeners::OnGameWinned) listener) {
    manager->listeners.OnGameWinned = std::move(listener);
}

void Eliminate::AddGameLosedEvent(decltype(Listeners::OnGameLosed) listener) {
    manager->listeners.OnGameLosed = std::move(listener);
}

void Eliminate::AddBackButtonClickEvent(decltype(Listeners::OnBackButtonClicked) listener) {
    manager->listeners.OnBackButtonClicked = std::move(listener);
}

void Eliminate::AddMusicChangedEvent(decltype(Listeners::musicChangedEvent) listener) {
    manager->listeners.musicChangedEvent = std::move(listener);
}

void Eliminate::AddSoundChangedEvent(decltype(Listeners::soundChangedEvent) listener) {
    manager->listeners.soundChangedEvent = std::move(listener);
}

void Eliminate::AddRefreshTooManyEvent(decltype(Listeners::RefreshToMany) listener) {
    manager->listeners.RefreshToMany = std::move(listener);
}

void Eliminate::AddPropSyntheticEvent(decltype(Listeners::onPropSynthetic) listener) {
    manager->listeners.onPropSynthetic = std::move(listener);
}

void Eliminate::AddUsedPropEvent(decltype(Listeners::OnPropUsed) listener) {
    manager->listeners.OnPropUsed = std::move(listener);
}

void Eliminate::AddBuyPropEvent(decltype(Listeners::OnBuyProp) listener) {
    manager->listeners.OnBuyProp = std::move(listener);
}

void Eliminate::AddGameStateChangedEvent(decltype(Listeners::OnGameStateChanged) listener) {
    manager->listeners.OnGameStateChanged = std::move(listener);
}

// Goes to the tutorial object and not to `manager->listeners`, so it is to be called once the
// level is built.
void Eliminate::AddOnTutoralCompletedEvent(std::function<void()> listener) {
    manager->Tutoral().AddOnTutoralCompletedEvent(std::move(listener));
}
