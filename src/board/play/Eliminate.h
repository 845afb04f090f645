#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/resources/EliminateGameLoadInfo.h"
#include "board/play/BoardListeners.h"
#include "board/play/EliminateLevelSetupInfo.h"
#include "board/play/results/EliminateLoseInfo.h"
#include "board/play/results/EliminateSyntheticCounter.h"
#include "engine/host/SystemLanguage.h"

#include <memory>

namespace EliminateModule {
class IResourcesManager;
struct EliminateLevelData;
} // namespace EliminateModule

// The one door to the board: the game starts, continues and closes levels through it, and listens to it for their
// outcome. `InitialEliminate` comes before everything else.
class Eliminate {
public:
    using Listeners = EliminateModule::BoardListeners;
    using LoadListener = EliminateModule::LoadListener;
    using SetupInfo = EliminateModule::EliminateLevelSetupInfo;
    using PrePropData = EliminateModule::EliminatePrePropData;

    static Eliminate& instance();

    // Only the first call counts. It starts the preload; the asset source must outlive the board.
    void InitialEliminate(EliminateModule::IResourcesManager& resourcesManager,
                          EliminateModule::ResourceLoadingListener onResourceLoading);

    // Levels
    // The targets of a level before it is played. False when the level or one of its icons is missing.
    bool GetPreShowInfo(int level, int times, std::vector<engine::Sprite>& targetIcons, std::vector<int>& targetCounts);
    void ShowGame(int level, int times, LoadListener onGameLoading, LoadListener onGameLoadCompleted);
    void ShowGame(const SetupInfo& setupInfo, LoadListener onGameLoading, LoadListener onGameLoadCompleted);
    void Retry(const SetupInfo& setupInfo, LoadListener onGameLoading, LoadListener onGameLoadCompleted);
    void Close();
    void ContinueAfterFailled(int stepCount, const PrePropData& eliminatePrePropData = {});
    bool AddSteps(int count);
    void PauseGame();
    void ResumeGame();
    void LockInteraction();
    void UnLockInteraction();
    void SetLevelProps(const PrePropData& eliminatePrePropData);
    void ChangePropCount(EliminateModule::PropType propType, int count);
    // For the debug console: these raise the events at once. Nothing happens without a level.
    void TriggerGameWin();
    void TriggerGameLose();
    // Tells the back-button listener, if a level is being played.
    void BackButtonClickWithTargetInfo();

    void SetLanguage(engine::SystemLanguage language);
    // These apply the mute flags that the level was started with, or that its own settings menu has set since; the
    // arguments play no part.
    void SetMusicAndSound(bool shouldPlaySound, bool shouldPlayMusic);
    void SetMusic(bool music);
    void SetSound(bool sound);
    // The board has no such pop-up.
    void SetSyntheticPopShow(bool) {}

    // Flies an object on the board's curve. It needs a level, and stops when that is closed.
    void BesierMove(EliminateModule::ObjectHandle object, engine::Vec2 start, engine::Vec2 corner, engine::Vec2 end,
                    float timeCost, float delay, bool shouldRotate, float cornerScale, float cornerAngle,
                    EliminateModule::FlightListener onComplete);

    // Questions
    // A level is being played, and is not paused, over, or showing its prompt or tutorial.
    bool IsNormalGameState();
    bool GetCurrentTargetInfo(std::vector<EliminateModule::EliminateItemType>& itemTypes,
                              std::vector<engine::Sprite>& targetIcons, std::vector<int>& targetCounts);
    // Null when there is none.
    std::shared_ptr<const EliminateModule::EliminateLevelData> GetCurrentLevelData() const;
    std::shared_ptr<const EliminateModule::EliminateLevelData> GetEliminateLevelData(int level);
    // Throws without a level.
    EliminateModule::EliminateStatisticsData InstantiateStatisticsData();
    void GetSyntheticInfo(int& missleCount, int& horizonCount, int& verticalCount, int& bombCount,
                          int& exchangeCount) const;
    int GetInteractionUsedCount() const;
    int GetInteractionLeftCount() const;
    // Empty without a level.
    EliminateModule::ObjectHandle GetLevelBoxRect() const;

    // Each of these replaces the event's listener.
    void AddGameStartEvent(decltype(Listeners::onGameStart) listener);
    void AddPrePropsPlacedEvent(decltype(Listeners::OnPrePropsPlaced) listener);
    void AddGameWinnedEvent(decltype(Listeners::OnGameWinned) listener);
    void AddGameLosedEvent(decltype(Listeners::OnGameLosed) listener);
    void AddBackButtonClickEvent(decltype(Listeners::OnBackButtonClicked) listener);
    void AddMusicChangedEvent(decltype(Listeners::musicChangedEvent) listener);
    void AddSoundChangedEvent(decltype(Listeners::soundChangedEvent) listener);
    void AddRefreshTooManyEvent(decltype(Listeners::RefreshToMany) listener);
    void AddPropSyntheticEvent(decltype(Listeners::onPropSynthetic) listener);
    void AddUsedPropEvent(decltype(Listeners::OnPropUsed) listener);
    void AddBuyPropEvent(decltype(Listeners::OnBuyProp) listener);
    void AddGameStateChangedEvent(decltype(Listeners::OnGameStateChanged) listener);
    // This one adds a listener, to the tutorial of the level that is built.
    void AddOnTutoralCompletedEvent(std::function<void()> listener);

    // For tests and developer tools; empty before `InitialEliminate`.
    EliminateModule::ManagerHandle Manager() const { return manager; }

private:
    EliminateModule::ManagerHandle manager;
};
