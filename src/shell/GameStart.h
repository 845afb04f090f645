// The application controller: a component of the first scene that lives for the whole run. It starts every service
// and hands them out, carries the player between the map and the board, and is the one place that opens windows.
// The bodies are spread over GameStart*.cpp by topic; each section below names its file.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "shell/Constant.h"
#include "shell/ServiceContainer.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace EliminateModule {
enum class PrePropType;
enum class PropType;
struct EliminateStatisticsData;
class IResourcesManager;
struct EliminateLevelData;
struct EliminateLevelSetupInfo;
struct EliminateLoseInfo;
class EliminatePrePropData;
class EliminateRushRewardData;
} // namespace EliminateModule

namespace PublicTools_Kelvast {
class RankService;
class SevenDailyBonusService;
} // namespace PublicTools_Kelvast

namespace Tessel::Framework::SDK::Orvel {
struct OrvelAdData;
}

class FreeToolsService;

namespace Tessel::Framework::MatchGame {

// Services
class ActivityService;
class AdsService;
class AudioService;
class CollectionService;
class ConfigDataService;
class CountdownService;
class FreeGiftsService;
class FunctionUnlockService;
class InAppPurchaseService;
class KnapsackItemMgr;
class LanguageService;
class LevelGiftService;
class LevelService;
class Localization;
class LotteryService;
class MapService;
class MaterialService;
class OnSaleService;
class PlayerLifeService;
class PlayerPrefService;
class PresistentService;
class ResourcesService;
class RushLevelService;
class SDKService;
using PublicTools_Kelvast::SevenDailyBonusService;
class StarBoxService;
class VideoTaskService;
class WindowPopupCounter;
class WindowRejectService;
class WindowService;

// Tables and their rows
class AdData;
class DailyBonusData;
class FunctionUnlockData;
class ItemTypeData;
class KnapsackItemData;
class LanguageData;
class LevelData;
class MissionData;
class PrePropData;
class RewardItemData;
class SpriteData;
class StorePackageData;
struct DailyBonusRow;
struct KnapsackItemRow;
struct RewardItemRow;
struct StorePackageRow;

// Windows and view-models
class BankView;
class CollectionActivityWindow;
class CollectionGuideWindow;
class DailyActivityWindow;
class DailyBonusViewModel;
class FailureWindow;
class FreeGiftsWindow;
class GameLoadingWindow;
class LotteryViewModel;
class LotteryWindow;
class MainMenuViewModel;
class PauseWindow;
class RushIntroduceWindow;
class SpecialActivityWindow;
class SuccessWindow;

class Activity;
class IGameLaunchListener;
class IGameLoadingProcessor;
enum class KnapItemType;
struct ActivityTrackInfo;
struct GameSettings;
struct LevelEnterData;
struct LifeStateChangedMessage;
struct ResChangedData;
template <class T>
class PresistentObject;

class GameStart : public engine::Component {
public:
    using Action = std::function<void()>;
    using ActivityAction = std::function<void(Activity*)>;
    using Statistics = EliminateModule::EliminateStatisticsData;

    static constexpr const char* ItemStore_NewVirson = "ITEMSTORE_NEWVERSION";
    // The level won and what a tap skipping bonus time would pay, from the frame in which its targets are met until
    // the win is recorded.
    static constexpr const char* OwedWinSaveKey = "OwedWin";
    static constexpr int SpecialGameLevel = 5; // the highest player level that skips the home screen
    static constexpr bool EnableTrackEvent = true;
    static constexpr bool EnableTrackEventLog = true;

    GameStart();
    ~GameStart() override;

    // Throws when no game is running.
    static GameStart& Instance();

    // ---- Settings (GameStartServices.cpp)
    bool UseSDK() const;
    bool DebugMode() const;
    bool DebugLevelMode() const;
    int EnterTimesForDebugMode() const;
    void SetEnterTimesForDebugMode(int times);
    int MaxLevel() const;
    bool IsOutOfLevelRange(int level) const { return level <= 0 || level > MaxLevel(); }
    engine::Camera* UiCamera();

    // ---- Services (GameStartServices.cpp). Asking for one that start-up has not made yet throws.
    MatchGame::ResourcesService& ResourcesService() const;
    MatchGame::ConfigDataService& ConfigDataService() const;
    MatchGame::SDKService& SDKService() const;
    MatchGame::PlayerPrefService& PlayerPrefService() const;
    MatchGame::PresistentService& PresistentService() const;
    MatchGame::LanguageService& LanguageService() const;
    MatchGame::WindowService& WindowService() const;
    MatchGame::CountdownService& CountdownService() const;
    MatchGame::AdsService& AdsService() const;
    KnapsackItemMgr& KnapsackService() const;
    MatchGame::SevenDailyBonusService& SevenDailyBonusService() const;
    MatchGame::FunctionUnlockService& FunctionUnlockService() const;
    FreeToolsService& FreeToolService() const;
    PublicTools_Kelvast::RankService& RankService() const;
    Localization& LocalizationService() const;
    MatchGame::PlayerLifeService& PlayerLifeService() const;
    MatchGame::AudioService& AudioService() const;
    MatchGame::ActivityService& ActivityService() const;
    MatchGame::RushLevelService& RushLevelService() const;
    MatchGame::LotteryService& LotteryService() const;
    MatchGame::MaterialService& MaterialService() const;
    MatchGame::StarBoxService& StarBoxService() const;
    MatchGame::LevelService& LevelService() const;
    MatchGame::MapService& MapService() const;
    InAppPurchaseService& IAPService() const;
    MatchGame::OnSaleService& OnSaleService() const;
    MatchGame::CollectionService& CollectionService() const;
    MatchGame::WindowPopupCounter& WindowPopupCounter() const;
    MatchGame::WindowRejectService& WindowRejectService() const;
    // These three are made on first use.
    MatchGame::VideoTaskService& VideoTaskService();
    MatchGame::LevelGiftService& LevelGiftService();
    MatchGame::FreeGiftsService& FreeGiftsService();

    template <class T>
    T& GetService() const {
        return services.Resolve<T>();
    }
    template <class T>
    PresistentObject<T> CreatePresistenObject(std::string saveKey) const {
        return PresistentObject<T>(PlayerPrefService(), std::move(saveKey));
    }

    // ---- Configuration tables (GameStartServices.cpp)
    const LevelData& LevelMapData() const;
    const MatchGame::LanguageData& LanguageData() const;
    const MatchGame::PrePropData& PrePropData() const;
    const MatchGame::DailyBonusData& DailyBonusData() const;
    const MatchGame::StorePackageData& StorePackageData() const;
    const MatchGame::RewardItemData& RewardItemData() const;
    const MatchGame::KnapsackItemData& KnapsackItemData() const;
    const MatchGame::SpriteData& SpriteData() const;
    const MatchGame::FunctionUnlockData& FunctionUnlockData() const;
    const MatchGame::ItemTypeData& ItemTypeData() const;
    const AdData& ADsData() const;
    const MatchGame::MissionData& MissionData() const;

    // ---- Start-up, the back key and the end of the run (GameStart.cpp)
    engine::Event<>& OnBackPressed() { return onBackPressed; }
    void OnBackPressedHandle();
    int CurPlayerLevel() const;
    bool IsSpecialGame() const { return CurPlayerLevel() <= SpecialGameLevel; }
    // A paying player sees no interstitials.
    bool IsVip() const;
    bool IsOnSaleAvailable() const { return isOnSaleAvailable; }
    void SetIsOnSaleAvailable(bool value) { isOnSaleAvailable = value; }

    // ---- Arriving on the home screen (GameStartHome.cpp)
    void OpenMainCity(Action onCompleted);
    void HideMainCity();
    void TryServiceHint();
    void DoMapJump();
    void PushLevelPanel();
    void StartFlow(std::function<void(int)> onCompleted);
    bool ShouldJump(int level) const { return isUpgraded && level != MaxLevel(); }
    bool MainMeunInteractable() const;
    void SetMainMeunInteractable(bool value);
    void OnRushIntroduceContinue();
    void OpenLanguageWindow();

    // ---- The level being played
    int PlayingLevel() const { return playingLevel; }
    void SetPlayingLevel(int level) { playingLevel = level; }
    int PlayTimesOnThisLaunch() const { return playTimesOnThisLaunch; }
    void SetPlayTimesOnThisLaunch(int times) { playTimesOnThisLaunch = times; }
    bool IsPlaying() const { return isPlaying; }
    // Setting it starts a new attempt, which ChargeAttempt may charge once.
    void SetIsPlaying(bool value) { isPlaying = attemptOpen = value; }
    // How many steps a close in bonus time may play the rest of it out unseen before it pays the rest as a tap would.
    void SetBonusPlayOutBound(int steps) { bonusPlayOutBound = steps; }
    int ReviveTimes() const { return reviveTimes; }
    void SetReviveTimes(int times) { reviveTimes = times; }
    std::vector<EliminateModule::PrePropType>& PreProps() { return preProps; }
    // The free booster that a video paid for, owed in the save for the level that it was watched for until that level's
    // board has placed it, whatever is watched for other levels meanwhile: true while the playing level is owed one
    // (GameStartBoard.cpp).
    bool IsHaveWatchFreeBossterVideo() const;
    void SetIsHaveWatchFreeBossterVideo(bool value);
    bool IsUpgraded() const { return isUpgraded; }
    void SetIsUpgraded(bool value) { isUpgraded = value; }
    int WinnedCoinCount() const { return winnedCoinCount; }
    const Statistics* StatisticsData() const { return statisticsData.get(); } // of the last win
    bool InterstitialShowing() const { return interstitialShowing; }
    void SetInterstitialShowing(bool value) { interstitialShowing = value; }
    bool IsMapLevel() const { return isMapLevel; }
    int MapLevelId() const { return mapLevelId; }
    bool IsSuccessDoubleCoins() const { return isSuccessDoubleCoins; }
    bool IsWatchLevelBoxVideo() const { return isWatchLevelBoxVideo; }
    void SetIsWatchLevelBoxVideo(bool value) { isWatchLevelBoxVideo = value; }

    // ---- Into a level and out of it (GameStartLevelFlow.cpp)
    void StartGame(int level, const std::string& startGamePoint, const ActivityTrackInfo* activityTrackInfo);
    void StartGameFromGame(int level, const std::string& startGamePoint, bool needLevelDone);
    void StartGameToMainMeun();
    void BackToMainMenu();
    void OpenGameLoadingWindow(std::unique_ptr<IGameLoadingProcessor> processor);
    // Reports the level as failed and takes the life for leaving it, and no win is owed for it any more; nothing once
    // the attempt was won or charged.
    void ChargeAttempt(const std::string& eventPage);
    // What follows the failed window's give-up: the interstitial unless the player has paid, then the retry panel.
    void GiveUpLevel();
    void RetryGame(GameLoadingType loadingType);
    void OnRetry(GameLoadingType loadingType);
    void OnSuccessLevel(std::function<void(bool)> successLevelCompleted);
    bool ShouldOpenEnjoyWindow(int level) const;
    bool CouldOpenPauseWindow();
    void OnPauseReturn();
    void InterstitialShowStateListener(bool shown);
    void InterstitialCloseListener(const std::string& page);

    // ---- What the board is given, and asked (GameStartBoard.cpp)
    EliminateModule::EliminateLevelSetupInfo CreateLevelSetupInfo(int level);
    EliminateModule::EliminatePrePropData GetEliminatePrePropData() const;
    std::optional<EliminateModule::EliminateRushRewardData> GetRushRewardData() const;
    void InitGameBuiltInTools();
    // Charges what the board has placed of the boosters that the level started with.
    void UsePreProps(int level, const EliminateModule::EliminatePrePropData& placed);
    bool IsRushLevel() const { return CurPlayerLevel() == playingLevel; }
    bool IsNormalGameState() const;
    std::shared_ptr<const EliminateModule::EliminateLevelData> GetCurrentLevelData() const;
    std::shared_ptr<const EliminateModule::EliminateLevelData> GetEliminateLevelData(int level) const;
    // A snapshot of the board's statistics; null when no level is shown.
    std::shared_ptr<Statistics> LastEliminateStatisticsData() const;
    static EliminateModule::PrePropType ChangeToEliminateModulePrePropType(KnapItemType type);
    static KnapItemType ChangePrePropToCommonType(EliminateModule::PrePropType type);
    static EliminateModule::PropType ChangeToEliminateModuleUIPropType(KnapItemType type);
    static KnapItemType ChangeUIPropToCommmonType(EliminateModule::PropType type);

    // ---- Tracking (GameStartTracking.cpp)
    void TrackIncentiveAd(const SDK::Orvel::OrvelAdData& adData);
    void TrackResChanged(KnapItemType type, int change, const ResChangedData& context);
    const ResChangedData* CurrentResChangedData() const { return currentResChangedData.get(); }
    void SetCurrentResChangedData(const ResChangedData& context);

    // ---- The windows around a level (GameStartLevelWindows.cpp)
    void OpenLevelWindow(const LevelEnterData* userData);
    void OpenLevelWindow(GameLoadingType gameLoadingType, const LevelEnterData* userData, bool isMapLevel, int levelId);
    void ReFreshLevelWindow();
    void OpenSuccessWindow(const Statistics& statistics);
    void OpenFailureWindow(const EliminateModule::EliminateLoseInfo& loseInfo);
    void OpenPauseWindow(const Statistics& statistics);
    void TryClosePauseWindow();
    void TryCloseFailureWindow();
    void TrySuccessWindow();

    // ---- Shop, lives, boosters and rewards (GameStartShop.cpp)
    void OpenBankWindow(const std::string& eventPage, std::function<void(BankView*)> onOpenCompleted = {});
    bool IsBankViewActivated() const;
    void TrackShopEnter(const std::string& eventPage, const std::string& goToPage);
    void TrackShopExit(const std::string& eventPage, const std::string& goToPage);
    void OpenLifeWindow(LifeWindowOpenChannel channel,
                        std::function<void(const LifeStateChangedMessage&)> onStateChanged = {});
    void OpenToolBuyWindow(EliminateModule::PropType propType, const std::string& enterPoint);
    void OpenToolBuyWindow(EliminateModule::PrePropType prePropType, const std::string& enterPoint);
    void OpenRewardGetCommonWindow(const std::vector<const KnapsackItemRow*>& items, bool openLevelWindow,
                                   Action onWindowHide = {});
    void OpenRewardGetCommonWindow(const std::vector<const RewardItemRow*>& items, bool openLevelWindow,
                                   Action onWindowHide = {});
    void OpenRewardGetCommonWindow(const std::vector<const DailyBonusRow*>& items, bool openLevelWindow,
                                   Action onWindowHide = {});
    void IssueRewardAndOpenWindowByGiftId(int giftConfigureId, const ResChangedData& resChangedData, int multiple,
                                          bool openLevelWindow);
    static std::vector<const KnapsackItemRow*> PropIDsToKnapsackItemPacks(std::span<const int> propIDs);

    // ---- Activities and promotions (GameStartActivities.cpp)
    void UpdateActivity();
    bool OnSaleDetect();
    void OpenFreeGiftsWindow(Action onWindowHide);
    void OpenDailyBonusWindow(int currentDay, int totalDays, Action onWindowHide);
    void OpenOnSaleWindow(const StorePackageRow* storeItem, Action onWindowHide);
    void OpenEnjoyWindow();
    void OpenLotteryWindow(const std::string& enterPoint, Action onWindowHide);
    void OpenStarBoxWindow(const std::string& enterPoint);
    void OpenStarBoxRewardWindow();
    void OpenFreeCoinsWindow(const std::string& pageType);
    void OpenActivityWindow(const std::string& enterPoint, int activityId, int windowId, ActivityAction onWindowHide);
    void OpenSpecialActivityWindow(const std::string& enterPoint, int activityId, ActivityAction onWindowHide);
    void OpenDailyActivityWindow(const std::string& enterPoint, int activityId, ActivityAction onWindowHide);
    void OpenWatchVideoActivityWindow(const std::string& enterPoint, int activityId, ActivityAction onWindowHide);
    void OpenCollectionActivityWindow(const std::string& enterPoint, int activityId, ActivityAction onWindowHide);
    void OpenCollectionGuideWindow();
    void OpenRushIntroduceWindow(int entry, Action onWindowHide, Action onContinueClick);

    void Describe(engine::Fields& fields) override;

protected:
    void OnAttach() override;
    void OnFrame(float dt) override;
    void OnDestroy() override;

private:
    // GameStart.cpp
    void HideSplash();
    void OnResourcesInitialized(EliminateModule::IResourcesManager& manager);
    void InitializeGame2();
    void CheckFirstLaunch();
    void RegisterRejectWindows();
    void InitFlowProcessors();
    void Unzip();
    void SubscribeToBoard();
    void OnMapLoadCompleted();
    void ShowLaunchProgress(float progress);
    void FinishLaunch();

    // GameStartServices.cpp
    void InitializeGame();
    void LoadTables();
    void InitializeBaseServices();
    void RestorePlayerLevel();
    void RestoreLoginTimes();
    void RestoreVipLevel();
    void InitializePlayerServices();
    void InitializeProgressServices();
    void RecordLogin();
    void InitializeBusinessServices();

    // GameStartHome.cpp
    void SetMapState();
    void OnHomeFlowCompleted(int count);
    void OpenPlayerLevelPanel();

    // GameStartLevelFlow.cpp
    void OnGameStart(int level);
    void OnPauseBtnClick(const Statistics& statistics);
    void OnGameWinned(int bonusCount, const Statistics& statistics);
    void RecordWin(int bonusCount, const Statistics& statistics);
    void OweWin(const Statistics& statistics);
    void WriteOwedWin(const Statistics& statistics);
    void PlayOutBonusTime();
    bool SettleWonAttempt();
    bool MayRecordOwedWin(int level);
    void RecordOwedWin();
    void ClearOwedWin();
    void OnLosed(const EliminateModule::EliminateLoseInfo& loseInfo);
    void ShowInterstitialThen(const std::string& page, Action next);
    engine::Routine CheckInterstitialAnswered();
    void FinishInterstitial(const std::string& page);

    // GameStartShop.cpp
    engine::Routine LoadAndShowBank(std::string eventPage, std::function<void(BankView*)> onOpenCompleted);

    // GameStartTracking.cpp
    void SubscribeTracking();

    // GameStartBoard.cpp
    void OnUseOneProp(EliminateModule::PropType propType);

    ServiceContainer services; // first, so that it outlives the view-models kept below
    engine::Handle<engine::Object> UICameraObj;
    engine::Handle<IGameLaunchListener> launchListener;
    engine::Event<> onBackPressed;
    bool isOnSaleAvailable = true;

    int playingLevel = 0;
    int playTimesOnThisLaunch = 0;
    bool isPlaying = false;
    bool attemptOpen = false;        // the level being played has neither been won nor been paid for with a life
    int bonusPlayOutBound = 60 * 60; // steps: a minute of bonus time, twice the longest that a level of the game takes
    int reviveTimes = 0;
    std::vector<EliminateModule::PrePropType> preProps;
    bool isUpgraded = false;
    int winnedCoinCount = 0;
    std::shared_ptr<const Statistics> statisticsData;
    bool interstitialShowing = false;
    std::string interstitialPage;
    Action afterInterstitial; // empty once it has run, whichever of the answers came first
    engine::RoutineHandle interstitialCheck;
    bool isMapLevel = false;
    int mapLevelId = 0;
    bool isSuccessDoubleCoins = false;
    bool isWatchLevelBoxVideo = false;
    std::shared_ptr<const ResChangedData> currentResChangedData;

    // Windows kept to be shown again or closed; a handle tests false once its window is dismissed.
    std::shared_ptr<MainMenuViewModel> mainMenuViewModel;
    engine::Handle<GameLoadingWindow> gameLoadingWindow;
    engine::Handle<SuccessWindow> successWindow;
    engine::Handle<FailureWindow> failureWindow;
    engine::Handle<PauseWindow> pauseWindow;
    engine::Handle<BankView> bankView;
    engine::RoutineHandle openBankWindowCor;
    std::shared_ptr<LotteryViewModel> lotteryViewModel;
    engine::Handle<LotteryWindow> lotteryWindow;
    engine::Handle<FreeGiftsWindow> freeGiftsWindow;
    engine::Handle<SpecialActivityWindow> specialActivityWindow;
    engine::Handle<DailyActivityWindow> dailyActivityWindow;
    engine::Handle<CollectionActivityWindow> collectionActivityWindow;
    engine::Handle<CollectionGuideWindow> collectionGuideWindow;
    engine::Handle<RushIntroduceWindow> rushIntroduceWindow;
};

} // namespace Tessel::Framework::MatchGame
