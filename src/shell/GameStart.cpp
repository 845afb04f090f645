// Start-up, the back key, and the end of the run.
#include "shell/GameStart.h"

#include "activities/bonus/DailyBonusFlowProcessor.h"
#include "activities/collection/CollectionActivityFlowerProcessor.h"
#include "activities/core/ActivityDetectFlowProcessor.h"
#include "activities/lottery/LotteryFlowProcessor.h"
#include "activities/lottery/LotteryPrizeFlowProcessor.h"
#include "activities/lottery/LotteryService.h"
#include "activities/offer/OnSaleFlowProcessor.h"
#include "activities/rush/RushFlowProcessor.h"
#include "activities/video/VideoTaskFlowProcessor.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "economy/ads/FreeToolsService.h"
#include "economy/inventory/ItemTypeData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/progress/IssueLevelGiftRewardFlowProcessor.h"
#include "economy/sdk/HostBridge.h"
#include "economy/sdk/HostReporter.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/OrvelSatisticUtil.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/app/Application.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "screens/boosters/ToolBuyWindow.h"
#include "screens/failure/FailureWindow.h"
#include "screens/level/LevelWindow.h"
#include "screens/map/MapService.h"
#include "screens/pause/PauseWindow.h"
#include "screens/success/SuccessWindow.h"
#include "shell/GameSettings.h"
#include "shell/audio/AudioService.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/flow/FlowProcessService.h"
#include "shell/language/LanguageService.h"
#include "shell/loading/IGameLaunchListener.h"
#include "shell/prefs/PresistentService.h"
#include "shell/resources/BundleResourcesManager.h"
#include "shell/resources/ResourcesService.h"
#include "shell/windows/WindowRejectService.h"
#include "shell/windows/WindowService.h"

#include <chrono>

namespace Tessel::Framework::MatchGame {

using namespace engine;
using namespace EliminateModule;

ENGINE_COMPONENT(GameStart);

namespace {

constexpr int StartingCoins = 900;
// The share of the launch bar that the board's preload takes; the map has the rest.
constexpr float resLoadRadio = 0.8f;

// Not a handle: windows that close with the application still ask for services after the controller's object has gone.
struct RunningGame {
    GameStart* instance = nullptr;
};

} // namespace

GameStart::GameStart() = default;

// Ends the view-models first and the services next, and clears the instance pointer last, so that
// Instance() still answers while they end. The pointer is cleared only if it names this object,
// which leaves another game that has registered itself in place.
GameStart::~GameStart() {
    // Services and view-models may use each other while they end.
    mainMenuViewModel.reset();
    lotteryViewModel.reset();
    services.Clear();
    if (auto* running = FindGlobal<RunningGame>(); running && running->instance == this)
        running->instance = nullptr;
}

// Works from OnAttach until the end of the destructor; outside that span it throws, so callers
// need no null check.
GameStart& GameStart::Instance() {
    if (const auto* running = FindGlobal<RunningGame>(); running && running->instance)
        return *running->instance;
    throw Error("The game is not running.");
}

void GameStart::Describe(Fields& fields) {
    fields("UICameraObj", UICameraObj);
}

// Begins the launch, which then goes on through callbacks: resources, services, the board, the
// map, and at last a level or the main city.
void GameStart::OnAttach() {
    Log::Info("=========================>游戏首场景启动");
    // Set first, as code that runs further on in the launch reaches the game through Instance().
    Global<RunningGame>().instance = this;
    if (UseSDK())
        LogExceptions([this] { HideSplash(); }); // the host's lookups too

    // The listener is optional, hence the check before each use. It hears OnStart before the
    // resources can report any progress.
    launchListener = Owner().GetInChildren<IGameLaunchListener>();
    if (launchListener)
        launchListener->OnStart();

    auto& resources = services.Register<MatchGame::ResourcesService>(std::make_unique<BundleResourcesManager>());
    // The mode has to be set before Initialize, which begins the loading.
    resources.SetBundleMode(Global<GameSettings>().BundleMode);
    resources.Initialize([this](IResourcesManager& manager) { OnResourcesInitialized(manager); },
                         [this](float progress) { ShowLaunchProgress(progress); });
}

void GameStart::HideSplash() {
    SDK::HostReporter(SDK::HostBridge::Activity()).Report("hideSplash");
}

void GameStart::ShowLaunchProgress(float progress) {
    if (launchListener)
        launchListener->OnProgress(progress);
}

void GameStart::FinishLaunch() {
    if (launchListener)
        launchListener->OnFinshed();
}

void GameStart::OnResourcesInitialized(IResourcesManager& manager) {
    // On a failure the launch ends here: no services are started, and neither the board nor the
    // map is loaded.
    if (manager.ResourcesState() != ResourcesState::Completed) {
        Log::Error("ResourcesManager初始化失败！");
        return;
    }
    Log::Info("=========================>ResourcesManager初始化成功！");
    const auto began = std::chrono::steady_clock::now();
    // Comes first because InitializeGame2 already uses the SDK, preference, knapsack and window
    // services.
    InitializeGame();
    InitializeGame2();
    Log::Info("The services started in {} ms",
              (std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1));
}

// CheckFirstLaunch comes before Unzip, so that the level started at the end of the launch is at
// least 1.
void GameStart::InitializeGame2() {
    SubscribeTracking();
    SDKServiceExtension::TrackLaunch(SDKService(), "home");
    CheckFirstLaunch();
    // The camera object may be unset; otherwise it ends up active whatever its state was before.
    if (UICameraObj) {
        UICameraObj->SetActive(false);
        UICameraObj->SetActive(true);
    }
    RegisterRejectWindows();
    InitFlowProcessors();
    Unzip();
}

// Tells three cases apart: a player level of 0 or less is a first launch, an existing player
// without the mark has old counts to carry over, and for the rest nothing is done.
void GameStart::CheckFirstLaunch() {
    auto& prefs = PlayerPrefService();
    if (CurPlayerLevel() <= 0) {
        prefs.SetPlayerLevel(1);
        // Set to zero before the grant, so that the player starts with exactly 900 coins even if a
        // count was left over, and the whole amount is booked as a change with its source.
        KnapsackService().SetItemCount(KnapItemType::Coin, 0);
        KnapsackService().ChangeItemCount(KnapItemType::Coin, StartingCoins,
                                          {.EventPage = "firstlaunch", .ResSource = "firstlaunch"});
    } else if (!prefs.IsMarked(ItemStore_NewVirson)) {
        // Earlier versions kept the counts as plain numbers.
        for (const ItemTypeRow& kind : ItemTypeData())
            if (const int count = prefs.GetInt(kind.TypeStr); count > 0)
                KnapsackService().SetItemCount(kind.TypeStr, count);
        // Marked only after the copying, so an interrupted run copies again next time; counts are
        // set and not added, so repeating does not double them. Once marked, the old numbers can
        // no longer overwrite newer counts.
        prefs.SetBool(ItemStore_NewVirson, true);
    }
}

// Takes the container from WindowService, which must therefore exist already.
void GameStart::RegisterRejectWindows() {
    auto& rejects = services.Register<MatchGame::WindowRejectService>(WindowService().WindowContainer());
    rejects.RegisterRejectWindow<PauseWindow, PauseWindow>();
    rejects.RegisterRejectWindow<PauseWindow, ToolBuyWindow>();
    rejects.RegisterRejectWindow<PauseWindow, FailureWindow>();
    rejects.RegisterRejectWindow<PauseWindow, SuccessWindow>();
    rejects.RegisterRejectWindow<PauseWindow, LevelWindow>();
}

// The flow service is created here and takes ownership of the processors it is given.
void GameStart::InitFlowProcessors() {
    services.Register<FlowProcessService>()
        .AddFlowProcessor(std::make_unique<LotteryPrizeFlowProcessor>())
        .AddFlowProcessor(std::make_unique<CollectionActivityFlowerProcessor>())
        .AddFlowProcessor(std::make_unique<RushFlowProcessor>())
        .AddFlowProcessor(std::make_unique<IssueLevelGiftRewardFlowProcessor>())
        .AddFlowProcessor(std::make_unique<VideoTaskFlowProcessor>())
        .AddFlowProcessor(std::make_unique<ActivityDetectFlowProcessor>())
        .AddFlowProcessor(std::make_unique<DailyBonusFlowProcessor>())
        .AddFlowProcessor(std::make_unique<OnSaleFlowProcessor>())
        .AddFlowProcessor(std::make_unique<LotteryFlowProcessor>());
}

// Loads the board and, once that is complete, the map. The steps below the InitialEliminate call
// run as soon as it returns and do not wait for its completion callback.
void GameStart::Unzip() {
    Eliminate::instance().InitialEliminate(
        ResourcesService().ResourcesManager(), [this](float progress, bool complete) {
            if (!complete) {
                // The board fills the first 0.8 of the bar: half loaded gives 0.4.
                ShowLaunchProgress(resLoadRadio * progress);
                return;
            }
            // The map moves the bar from 0.8 to 1: half loaded gives 0.9. Its completion leads to
            // OnMapLoadCompleted, the last stage of the launch.
            MapService().Initialize([this] { OnMapLoadCompleted(); },
                                    [this](float loaded) { ShowLaunchProgress(Lerp(resLoadRadio, 1.f, loaded)); });
        });
    SubscribeToBoard();
    RecordOwedWin();
    // Sent only while the login count is exactly 1, so later logins do not report it again.
    if (PlayerPrefService().GetLoginTimes() == 1)
        SDKService().TrackEvent("1_loadsuc_enter_lv", true);
}

// Routes the board's events to this object. The bound functions and lambdas hold plain pointers to
// it, and one to the free tool service, so both must exist for as long as the board raises events.
void GameStart::SubscribeToBoard() {
    Eliminate& board = Eliminate::instance();
    board.AddBackButtonClickEvent(std::bind_front(&GameStart::OnPauseBtnClick, this));
    board.AddGameWinnedEvent(std::bind_front(&GameStart::OnGameWinned, this));
    // The board reports GameWinned only after the bonus time; this handler and the next two cover
    // the stretch between the win and that report, including a quit during it.
    board.Manager()->OnGameWinning.Subscribe(this, &GameStart::OweWin);
    board.Manager()->OnWinGoesOn.Subscribe(this, &GameStart::WriteOwedWin);
    Application::Current().quitting.Subscribe(this, &GameStart::PlayOutBonusTime);
    board.AddGameLosedEvent(std::bind_front(&GameStart::OnLosed, this));
    board.AddBuyPropEvent([this](PropType propType) { OpenToolBuyWindow(propType, "level"); });
    board.AddUsedPropEvent(std::bind_front(&GameStart::OnUseOneProp, this));
    board.AddPropSyntheticEvent(std::bind_front(&FreeToolsService::OnSpecialCreate, &FreeToolService()));
    board.AddGameStartEvent(std::bind_front(&GameStart::OnGameStart, this));
    board.AddPrePropsPlacedEvent(std::bind_front(&GameStart::UsePreProps, this));
    // The board reports mute while the audio service takes whether sound is on, so the value is
    // inverted here and in the next line.
    board.AddMusicChangedEvent([this](bool mute) { AudioService().SetMusicAble(!mute); });
    board.AddSoundChangedEvent([this](bool mute) { AudioService().SetAudioAble(!mute); });
}

void GameStart::OnMapLoadCompleted() {
    LotteryService().GrantPrizeOwedByLastRun(); // no sooner: the board is told of new boosters
    SDKServiceExtension::TrackLoadingSuccess(SDKService(), "home", "home", -1);
    // Set before a level or the main city opens, so that the board has the shown language by then.
    Eliminate::instance().SetLanguage(LanguageService().ShownLanguage());
    AudioServiceExtension::PlayBackgroundMusic();
    // A special game goes straight into the player's current level and ends the launch when
    // StartGame returns. Otherwise the launch ends in the callback of the main city, so the
    // listener is not told it is finished any sooner.
    if (IsSpecialGame()) {
        StartGame(CurPlayerLevel(), "tutor", nullptr);
        FinishLaunch();
    } else {
        OpenMainCity([this] { FinishLaunch(); });
    }
}

int GameStart::CurPlayerLevel() const {
    return PlayerPrefService().GetPlayerLevel();
}

// Either source is enough: with the flag unset, a stored VIP level of 2 still counts.
bool GameStart::IsVip() const {
    return PlayerPrefService().GetBool("VIP") ||
           PresistentService().GetPresistentInt(PresistentKey::PlayerVipLevel).Get() > 0;
}

void GameStart::OnFrame(float) {
    if (Global<Input>().WasPressed(Key::Back))
        OnBackPressedHandle();
}

// Subscribers hear each back press, in a level or not. isPlaying is read after them, so if one of
// them ends the level, the press does not go on to the board.
void GameStart::OnBackPressedHandle() {
    onBackPressed.Raise();
    if (isPlaying)
        Eliminate::instance().BackButtonClickWithTargetInfo();
}

// Settles an attempt that is still open when the object is destroyed. SettleWonAttempt is tried
// first, so a won level is not charged as a failure; with no open attempt there is nothing to
// charge.
void GameStart::OnDestroy() {
    // A level is won before its bonus time, though the board reports it only afterwards: the rest of it is paid now.
    if (SettleWonAttempt() || !attemptOpen) {
        Log::Info("正常退出");
        return;
    }
    // Leaving a level that is not yet won counts as failing it. The report reads the interaction
    // count from the board, which must still exist at this point.
    ChargeAttempt("level_failed");
    OrvelSatisticUtil::ReportPauseExit(Eliminate::instance().GetInteractionUsedCount());
    Log::Info("通关失败");
}

} // namespace Tessel::Framework::MatchGame
