#pragma once

#include "board/model/BoardMatrix.h"
#include "board/model/resources/EliminateGameLoadInfo.h"
#include "board/play/BoardListeners.h"
#include "board/play/results/EliminateSyntheticCounter.h"
#include "board/presentation/sound/EliminateSoundType.h"
#include "engine/core/Event.h"
#include "engine/host/SystemLanguage.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace engine {
class Camera;
class Sprite;
class Template;
} // namespace engine

namespace EliminateModule {

class EliminateBackground;
class EliminateCoverUI;
class EliminateGamingUI;
class EliminateInteraction;
class EliminateItemGenerator;
struct EliminateLevelData;
struct EliminateLevelSetupInfo;
class EliminateLocalization;
class EliminateMagicCharge;
class EliminateMove;
class EliminatePage;
class EliminatePool;
class EliminatePopBase;
class EliminatePrePropData;
class EliminateReact;
struct EliminateReactInfo;
class EliminateResource;
class EliminateRule;
class EliminateSound;
class EliminateStatistics;
class EliminateTutoral;
class GameLoseHandlerBase;
class GameMissionCompleteAnimation;
class GameScorer;
class ICollection;
class ICollectionItemCreator;
class IResourcesManager;
class ItemScoreConfig;
struct TargetCollectInfo;

enum class EliminateLoseType;

// The play driver, and the hub of the board. It builds and closes levels, and decides in each frame when the rules,
// the reactions, the falling and the input get their turn. Cells, items and the HUD reach one another through it.
// There is one, reused for every level; its bodies are in `driver/`, in files named after the groups below.
class EliminateManager : public engine::Component {
public:
    using Kind = EliminateItemType;
    using Vec2 = engine::Vec2;

    EliminateManager();
    ~EliminateManager() override;

    BoardListeners listeners;
    // The last target was reached. Both carry what a tap that skips bonus time would pay at that moment.
    engine::Event<const EliminateStatisticsData&> OnGameWinning;
    // After that, each time the board has come to rest under the banner or in bonus time, with what a tap in that frame
    // would pay.
    engine::Event<const EliminateStatisticsData&> OnWinGoesOn;
    engine::Event<bool> OnGameLoseChanged;
    // Every frame of play, for the rigs of items.
    engine::Event<float> RigUpdate;

    // Its parts. Those of a level throw when there is none.

    EliminateResource& Resources() const { return *resources; }
    ICollectionItemCreator& CollectionItemCreator() const { return *collectionItemCreator; }
    ObjectHandle GameRoot() const { return gameRoot; }
    EliminateSound& Sounds() const { return *sounds; }
    EliminateRule& Rules() const { return *rules; }
    EliminateReact& Reactions() const { return *reactions; }
    EliminateInteraction& Interaction() const { return *interaction; }
    EliminateGamingUI& GamingUI() const { return *gamingUI; }
    EliminateTutoral& Tutoral() const { return *tutoral; }
    EliminateMagicCharge& MagicCharge() const { return *magicCharge; }
    engine::Handle<EliminatePage> CurrentPage() const { return currentPage; }
    engine::Handle<EliminateCoverUI> UiCover() const { return coverUI; }
    // Holds the tiles and overlays behind the pieces.
    ObjectHandle GetBackgroundShow() const { return backgroundShow; }

    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<engine::Camera> maskCamera;

    // Loading

    EliminateManager& InitialManager(IResourcesManager& resourcesManager, ResourceLoadingListener onResourceLoading);
    void ShowGame(const EliminateLevelSetupInfo& setupInfo, LoadListener onLoading, LoadListener onLoadCompleted);
    // Safe at any moment, also while loading and from inside a listener.
    void Close();
    bool IsGameShowing() const { return isShowing; }
    bool IsGameLoading() const { return isLoading; }
    // Shown, and done loading.
    bool IsPlaying() const { return isShowing && !isLoading; }
    bool IsTargetPropAnimaPlaying() const { return isTargetPropAnimaPlaying; }
    // Adds to the progress.
    void FireGameLoadingProcessChanged(float process);
    LoadingState LoadLevelData(int level, int times);
    std::shared_ptr<const EliminateLevelData> GetCurrentLevelData() const { return currentLevelData; }
    // Leaves the current level alone.
    std::shared_ptr<const EliminateLevelData> GetEliminateLevelData(int level, int times = 0);
    void SetLocalLanguage(engine::SystemLanguage value);

    // Services: objects, sounds, flights and the page

    // Active; empty when the template is missing.
    ObjectHandle GetInstance(std::string_view name, bool shouldCache);
    // Active, pooled, and counted on the page. Throws when the template is missing.
    ObjectHandle GetItemInstance(Kind itemType);
    ObjectHandle GetItemInstance(std::string_view itemName, Kind itemType);
    void ReleaseItemInstance(ObjectHandle object, Kind itemType);
    void ReleaseInstance(ObjectHandle object);
    // Pooled, under the effects' root; empty when the template is missing.
    ObjectHandle GetEffect(std::string_view effectName, bool shouldActive);
    void ReleaseEffect(ObjectHandle effect) { ReleaseInstance(effect); }
    void GetTargetInstance(Kind targetType, std::function<void(engine::Template)> onComplete);

    bool MuteMusic() const { return muteMusic; }
    void SetMuteMusic(bool value);
    bool MuteSound() const { return muteSound; }
    void SetMuteSound(bool value);
    // These apply the two flags.
    void SetMusic();
    void SetSound();
    void PlayBackgroundMuslc();
    void MuteBackgroundMusic();
    void PlaySound(EliminateSoundType sound, Vec2 position = {0, 0});
    void PlaySound(Kind itemType, Vec2 position);

    // See `EliminateMove`.
    void BesierMove(ObjectHandle object, Vec2 start, Vec2 corner, Vec2 end, float timeCost, float delay,
                    bool shouldRotate, float cornerScale, float cornerAngle, FlightListener onComplete);
    void MissleBesierMove(ObjectHandle object, Vec2 start, Vec2 corner, Vec2 end, float timeCost, float delay,
                          bool shouldRotate, FlightListener onComplete);
    void ShakeFly(ObjectHandle object, float delay, float shakeTimeCost, float startAngle, Vec2 startScale,
                  float moveTimeCost, Vec2 start, Vec2 corner, Vec2 end, FlightListener onComplete);
    void RotateFly(ObjectHandle object, float startRadians, Vec2 end, float speed, float delay,
                   FlightListener onComplete);

    // Both are empty without a page.
    const GridMatrix& GetCurrentGrids() const;
    const CollectorMatrix& GetCollectors() const;
    // Row by row.
    ItemList GetAllMatchItems() const;
    ItemList GetAllBaseMatchItems() const;
    Vec2 GetGridPosition(int h, int w) const;
    ObjectHandle GetGridsRoot() const;
    int GetItemCount(Kind itemType) const;
    void AddItemCount(Kind itemType);
    void MinusItemCount(Kind itemType);
    static Kind GetGridMatchType(GridHandle grid, Kind defaultMatchType);

    // The HUD's books; see `EliminateGamingUI`.
    bool IsTarget(Kind itemType) const;
    int TargetCount(Kind itemType) const;
    void FreshTarget(Kind targetType, int count, bool isPreFrush);
    // Where the target's counter is; nothing for a kind that is no target.
    std::optional<Vec2> GetTargetInfo(Kind targetType) const;
    Vec2 GetInteractionShowPosition() const;
    ObjectHandle GetLevelBoxRect() const;

    // The turn

    // The cells need not be neighbours: the hand booster passes any two, with `isTutoralSwitch` set.
    void TrySwitch(GridHandle fromG, GridHandle toG, bool isTutoralSwitch);
    void TryDoubleTap(GridHandle tapG);
    // Requests, which the next frames of play take up.
    void CheckGridsReactions();
    void CheckFall() { shouldCheckFall = true; }
    bool ShouldCheckFall() { return std::exchange(shouldCheckFall, false); }
    void OnOneItemFallFinish() { CheckGridsReactions(); }
    void OnRefreshComplete() { CheckGridsReactions(); }
    void OnOneItemGenerateDone() { CheckGridsReactions(); }

    // Nothing moved in the last frame and nothing is due. Unlike the play loop's own tests, asking changes nothing.
    bool IsAtRest() const;
    bool IsGridsFallLocked() const;
    bool IsPageFallingFinished() const;
    bool IsRefreshing(bool shouldReset);
    bool HasItemDestroyedInThisTurn(Kind kind) const { return destroyedTypesInThisTurn.contains(kind); }
    bool HasItemHealthReducedInThisTurn(Kind kind) const { return healthReducedInThisTurn.contains(kind); }
    int ComboCount() const { return comboCount; }
    int RefreshCount() const { return refreshCount; }

    int GetInteractionUsedCount() const { return interactionUsedCount; }
    int GetInteractionLeftCount() const { return interactionLeftCount; }
    // False for 0, and without a level.
    bool AddInteractionCount(int count);

    // Input and the tutorial

    // True when the touch closed a step of the lesson that only tells, which is all that the touch does.
    bool InteractionBegin();
    void InteractionEnd();
    void ClickOneGrid(GridHandle clickedGrid);
    void OnlyClickOneGrid(GridHandle clickedGrid);
    // Whether the lesson lets a touch begin on the cell, or tap it; always outside lessons.
    bool MayTouch(GridHandle grid, bool asTap = false) const;
    void HideGridClickedHint();
    void ClearInteraction();
    void LockInteractionCount();
    void UnLockInteractionCount();
    bool IsPause() const { return isPause; }
    void PauseGame() { isPause = true; }
    void ResumeGame() { isPause = false; }
    void BackButtonClicked();

    bool ShouldTutoral() const;
    void ShowTutoral(bool shouldMoveNext, int frame);
    void HideTutoral();
    // Whether a running tutorial lights this place in any of its steps.
    bool IsShownByTutoral(GridPlace place) const;

    // Boosters

    // Replaces pieces at once. Gives the part of the record that it has placed.
    EliminatePrePropData SetPreProps(const EliminatePrePropData& boosters);
    // Flies them in from the HUD's level box.
    void SetLevelProps(const EliminatePrePropData& boosters);
    void ChangePropCount(PropType propType, int count);
    void UsedOneButtonProp(PropType propType) { Tell(listeners.OnPropUsed, propType); }
    void BuyProp(PropType propType) { Tell(listeners.OnBuyProp, propType); }
    bool IsInteractUIProp(PropType propType) const;
    void OnOneFunctionButtonClicked(PropType propType);
    bool IsHandClicked() const;
    bool TryHammerButtonDestroy(GridHandle hammerGrid);
    void HammerButtonEvent(GridHandle hammerGrid);
    void CrossButtonEvent(GridHandle crossGrid);

    // Hooks, through which items and reactions report

    void OnItemHealthReducedByOne(ItemHandle item);
    void OnOneItemDestroy(ItemHandle item);
    void LoopItemDestroyOneRound(ItemHandle item);
    void OnPropSynthetic(const EliminateReactInfo& match, ItemHandle special);
    void OnOneCollectionBorn(const ICollection* collectible);
    void OnOneCollectionDestroy(const ICollection* collectible);
    void OnGrassChanged();
    void OnVirusChanged();
    void OnUnderVirusChanged();
    void CheckAllVirusChanged(ItemHandle item);
    // Only for a kind that the level still wants.
    void ItemGenerateTarget(ItemHandle item, Kind target);
    // The living ghosts, from the bottom.
    ItemList GetGhosts() const;
    bool IsRoadTransfering() const;
    bool IsGhostSwitching() const { return ghostSwitchingCount > 0; }

    // The end of the level

    // This is the win test: it starts the win when the targets have just been reached.
    bool IsGameWin();
    // These two only look.
    bool IsInWinState() const { return isWin; }
    bool IsGameLose() const { return isLose; }
    bool CanSkipWinLopping() const { return canSkipWinLopping; }
    bool IsWinBonusEnd() const { return isWinBonusTimeEnd; }
    // For a level won and left before its won event: ends bonus time with what a tap would pay, and shows nothing
    // more. Gives the record that the won event would give.
    EliminateStatisticsData SettleBonusTime();
    // Only looks: the record that a tap skipping bonus time now would give.
    EliminateStatisticsData SkipSettlement();
    void OnMoveChangeToProp();
    void StartDelayCallLoseEvent(EliminateLoseType loseType, float delay);
    void TriggerGameWinnedEvent();
    void TriggerGameLosedEvent(EliminateLoseType loseType);
    bool ContinueGame();

    // Results

    // Throws without a level.
    EliminateStatisticsData InstantiateStatisticsData();
    EliminateLoseInfo GetEliminateLoseInfo(EliminateLoseType loseType);
    bool GetTargetCurrentInfo(std::vector<Kind>& itemTypes, std::vector<engine::Sprite>& targetIcons,
                              std::vector<int>& targetCounts) const;
    // A level's targets before it is played.
    bool GetTargetOriginInfo(const EliminateLevelData& level, std::vector<engine::Sprite>& targetIcons,
                             std::vector<int>& targetCounts);
    const EliminateSyntheticCounter& SyntheticCounter() const { return syntheticCounter; }

private:
    void OnFrame(float dt) override;

    // Loading
    void InitialCamera();
    void InitializeLocalization();
    engine::Routine Show(int level, int times);
    void InitGameStates();
    engine::Routine InitialCurrentLevel();
    void InitialComponents();
    void InitialUI();
    engine::Routine InitialPages();
    void InitialPageGrassShowModule(EliminatePage& page);
    engine::Routine InitialPool();
    void InitialMagicCharge();
    void InitialTutoral();
    void InitialTargetPromptWithTutoral();
    void InitialBackground();
    void InitCollection();
    void FireGameLoadCompletedEvent(LoadingState state);
    // A copy that goes with the level. Throws when the template is missing.
    ObjectHandle CreateLevelObject(std::string_view path, ObjectHandle parent);
    ObjectHandle CreateLevelRoot(std::string name, ObjectHandle parent);

    // The turn
    bool IsIdle();
    void OnIdleFrame();
    bool IsPageBusy();
    bool IsPageBusyWithNoFlyingInfo();
    bool IsReactionsLooping();
    void DestroyOnFallFinishedItems();
    void FindHintOrRefresh();
    void PlayComboSound();
    bool IsOnCurrentPage(GridHandle grid) const;
    bool MaySwitch(GridHandle fromG, GridHandle toG, bool isTutoralSwitch);
    EliminateReactInfo CombineSwitched(GridHandle fromG, GridHandle toG);
    void OnOneWaySwitchDone(GridHandle fromG, GridHandle toG, const EliminateReactInfo& combination);
    void OnSwitchDone(GridHandle fromG, GridHandle toG, const EliminateReactInfo& combination, bool isByHand);
    void SwitchBack(GridHandle fromG, GridHandle toG);
    void TryExitMoves(const GridList& grids);
    static void ExchangeItems(GridHandle a, GridHandle b, bool shouldCentreA = true, bool shouldCentreB = true);
    void InteractSucceed();

    // The end of a turn
    void OnOneInteractionDone();
    void ResetRoundDataCache();
    void ShowPraise();
    void ReducedItemsLife();
    void StartRoadTransfer(std::function<void()> onComplete);
    void AllGhostsSwitch();
    void GhostSwitch(GridHandle grid);

    // Boosters
    engine::Routine SetPrePropCor();
    engine::Routine OpenRushGiftBox();
    void SetRushProps(const EliminatePrePropData& boosters, const std::vector<Vec2>& positions);

    // The end of the level
    void StartWin();
    void StartBonusTime();
    bool IsWinLooping(float dt);
    bool PlayBonusRound();
    void BreakBonuesTime();
    engine::Routine CallBonusDone();
    void HideGame();
    void TestLose();
    void SetLose(bool value);
    engine::Routine DelayCallLoseEvent(EliminateLoseType loseType, float delay);

    // Made once.
    ObjectHandle gameRoot;
    ObjectHandle poolRoot;
    engine::Handle<EliminateResource> resources;
    engine::Handle<EliminateLocalization> localization;
    engine::Handle<EliminateSound> sounds;
    std::unique_ptr<EliminatePool> pool;
    std::unique_ptr<ICollectionItemCreator> collectionItemCreator;
    std::unique_ptr<GameMissionCompleteAnimation> gameMissionCompleteAnimation;
    std::unique_ptr<ItemScoreConfig> itemScoreConfig;
    std::vector<std::unique_ptr<GameLoseHandlerBase>> gameLoseHandlers;
    std::optional<engine::SystemLanguage> language;
    bool muteMusic = false;
    bool muteSound = false;
    int coolIndex = 0;

    // Made for each level. Destroying `levelObjects` takes all the rest along.
    std::vector<ObjectHandle> levelObjects;
    ObjectHandle pageRoot;
    ObjectHandle effectRoot;
    ObjectHandle backgroundShow;
    ObjectHandle componentGo;
    engine::Handle<EliminatePage> currentPage;
    engine::Handle<EliminateInteraction> interaction;
    engine::Handle<EliminateRule> rules;
    engine::Handle<EliminateReact> reactions;
    engine::Handle<EliminateMove> mover;
    engine::Handle<EliminateItemGenerator> itemGenerator;
    engine::Handle<EliminateMagicCharge> magicCharge;
    engine::Handle<EliminateGamingUI> gamingUI;
    engine::Handle<EliminateCoverUI> coverUI;
    engine::Handle<EliminateTutoral> tutoral;
    engine::Handle<EliminatePopBase> pop;
    engine::Handle<EliminateBackground> background;
    std::unique_ptr<GameScorer> gameScorer;
    std::unique_ptr<EliminateStatistics> statistics;
    EliminateSyntheticCounter syntheticCounter;

    std::unique_ptr<EliminateLevelSetupInfo> setup;
    LoadListener onGameLoading;
    LoadListener onGameLoadCompleted;
    float curGameLoadingProcess = 0;
    int currentLevel = -1;
    int currentLevelPlayTimes = -1;
    std::shared_ptr<const EliminateLevelData> currentLevelData;

    bool isShowing = false;
    bool isLoading = false;
    bool isPause = false;
    bool isTargetPropAnimaPlaying = false;

    bool isStartShow = false;     // the first idle frame is still to come
    bool interactSucceed = false; // a move was made whose turn has not ended yet
    bool wasIdle = false;
    bool shouldCheckGridReaction = false;
    bool shouldCheckFall = false;
    bool shouldHint = false;
    bool refreshGridFaild = false;
    int comboCount = 0;
    int refreshCount = 0;
    int ghostSwitchingCount = 0;
    int interactionUsedCount = 0;
    int interactionLeftCount = 0;
    std::set<Kind> destroyedTypesInThisTurn;
    std::set<Kind> healthReducedInThisTurn;

    bool isWin = false;
    bool isWinLoop = false;
    bool canSkipWinLopping = false; // the banner is over and bonus time has begun
    bool isWinInteractToPropDone = false;
    bool isWinBonusTimeEnd = false;
    float winDelayBonusTime = 0;
    float winDelayCallBackTime = 0;
    bool isLose = false;
    engine::RoutineHandle loseCountdown;
};

} // namespace EliminateModule
