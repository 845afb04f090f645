// The way into a level, what happens when it is won, lost or paused, and the way out.
#include "activities/collection/MissionData.h"
#include "activities/core/ActivityService.h"
#include "activities/rush/RushLevelService.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/progress/LevelGiftService.h"
#include "economy/progress/LevelService.h"
#include "economy/progress/PassLevelInfo.h"
#include "economy/sdk/SDKMessageHandle.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/OrvelSatisticUtil.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/app/Application.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "screens/loading/MainMenuToGameProcessor.h"
#include "screens/loading/RetryGameProcessor.h"
#include "shell/GameStart.h"
#include "shell/level/GameStatisticsData.h"
#include "shell/loading/GameLoadingViewModel.h"
#include "shell/loading/GameLoadingWindow.h"
#include "shell/loading/GameToMainMeunProcessor.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/tools/ExtensionMethods.h"
#include "shell/windows/WindowService.h"

#include <array>
#include <chrono>
#include <string>

namespace Tessel::Framework::MatchGame {

using namespace engine;
using PublicTools_Kelvast::ExtensionMethods::DelayDoMethod;

namespace {

constexpr int FirstPausableLevel = 4;
constexpr int FirstSyntheticLevel = 11; // special pieces are totalled from here on
constexpr int FirstRatingLevel = 25;
constexpr int RatingChancePercent = 30;
constexpr int GiveUpFrames = 20; // lets the failed window leave before an advertisement covers it
// With the owed win, what the level had collected for the collection activity, and the board's counters.
constexpr const char* OwedMissionKey = "[OwedWin][MissionId]";
constexpr const char* OwedCollectedKey = "[OwedWin][Collected]";
constexpr const char* OwedCountersKey = "[OwedWin][Counters]";

// What the tasks count of a level: the items destroyed and the reactions set off, by kind, and the moves.
struct OwedCounters {
    using Counts = std::vector<std::array<int, 2>>;

    Counts items;
    Counts reactions;
    int moves = 0;
    int movesUsed = 0;

    static OwedCounters Of(const GameStart::Statistics& statistics) {
        const auto counts = [](const GameStart::Statistics::Counter& counter) {
            Counts list;
            for (const auto& [kind, count] : counter)
                list.push_back({kind, count});
            return list;
        };
        return {counts(statistics.itemDestroyCounter), counts(statistics.reactCounter), statistics.LevelMoves,
                statistics.LevelMovesUsed};
    }

    void CopyTo(GameStart::Statistics& statistics) const {
        for (const auto& [kind, count] : items)
            statistics.itemDestroyCounter[kind] = count;
        for (const auto& [kind, count] : reactions)
            statistics.reactCounter[kind] = count;
        statistics.LevelMoves = moves;
        statistics.LevelMovesUsed = movesUsed;
    }

    void Describe(Fields& f) {
        f("items", items);
        f("reactions", reactions);
        f("moves", moves);
        f("movesUsed", movesUsed);
    }

    Json ToJson() const {
        const auto counts = [](const Counts& list) {
            Json array = Json::Array();
            for (const auto& [kind, count] : list) {
                Json& pair = array.Append(Json::Array());
                pair.Append(kind);
                pair.Append(count);
            }
            return array;
        };
        Json record;
        record.Set("items", counts(items));
        record.Set("reactions", counts(reactions));
        record.Set("moves", moves);
        record.Set("movesUsed", movesUsed);
        return record;
    }
};

int ItemsCleared(const GameStart::Statistics& statistics) {
    int cleared = 0;
    for (const auto& [kind, count] : statistics.ItemDestroyCounterEnumerator())
        cleared += count;
    return cleared;
}

// What a win holds, in the log: a close can be told from a tap by it.
std::string Described(const GameStart::Statistics& statistics) {
    return Format("{} points and {} items cleared", statistics.GetTotalScore(), ItemsCleared(statistics));
}

} // namespace

void GameStart::StartGame(int level, const std::string& startGamePoint, const ActivityTrackInfo* activityTrackInfo) {
    playingLevel = level;
    SDKServiceExtension::TrackLevelEnter(SDKService(), level, startGamePoint, false, activityTrackInfo);
    OpenGameLoadingWindow(std::make_unique<MainMenuToGameProcessor>());
}

void GameStart::StartGameFromGame(int level, const std::string& startGamePoint, bool needLevelDone) {
    playingLevel = level;
    SDKServiceExtension::TrackLevelEnter(SDKService(), level, startGamePoint, needLevelDone, nullptr);
    OpenGameLoadingWindow(std::make_unique<RetryGameProcessor>());
}

void GameStart::StartGameToMainMeun() {
    OpenGameLoadingWindow(std::make_unique<GameToMainMeunProcessor>());
}

void GameStart::BackToMainMenu() {
    if (playingLevel < SpecialGameLevel && IsSpecialGame() && !IsOutOfLevelRange(playingLevel + 1))
        StartGameFromGame(playingLevel + 1, "level_start", false);
    else
        StartGameToMainMeun();
    isSuccessDoubleCoins = isWatchLevelBoxVideo = false;
}

void GameStart::OpenGameLoadingWindow(std::unique_ptr<IGameLoadingProcessor> processor) {
    if (!gameLoadingWindow) {
        const auto viewModel = std::make_shared<GameLoadingViewModel>();
        viewModel->SetProcessor(std::move(processor));
        gameLoadingWindow = WindowService().OpenWindow<GameLoadingWindow>(viewModel);
    } else if (GameLoadingViewModel& viewModel = gameLoadingWindow->ViewModel(); !viewModel.Processor()) {
        viewModel.SetProcessor(std::move(processor));
        gameLoadingWindow->Show();
    }
}

void GameStart::OnGameStart(int) {
    RushLevelService().StartRush();
    Eliminate::instance().AddOnTutoralCompletedEvent(
        [this] { SDKService().TrackEvent(Format("1_lv{}_guide_lv", playingLevel), false); });
    isSuccessDoubleCoins = isWatchLevelBoxVideo = false;
}

bool GameStart::CouldOpenPauseWindow() {
    return playingLevel >= FirstPausableLevel && isPlaying && IsNormalGameState() && !IsBankViewActivated();
}

void GameStart::OnPauseBtnClick(const Statistics& statistics) {
    Log::Debug("玩家游戏中点击退出游戏 ");
    if (!CouldOpenPauseWindow())
        return;
    SDKServiceExtension::TrackLevelPause(SDKService(), playingLevel, &statistics);
    OpenPauseWindow(statistics);
}

void GameStart::OnPauseReturn() {
    Eliminate::instance().UnLockInteraction();
}

void GameStart::OnGameWinned(int bonusCount, const Statistics& statistics) {
    // A cascade can still end after the player has left the attempt through the pause window.
    if (!std::exchange(attemptOpen, false))
        return;
    winnedCoinCount = bonusCount;
    statisticsData = std::make_shared<Statistics>(statistics);
    RecordWin(bonusCount, statistics);
    ShowInterstitialThen("levelPass", [this] { OpenSuccessWindow(*statisticsData); });
    TryClosePauseWindow();
    TryCloseFailureWindow();
    // The bonus round and its effects are over, and much that they took is free; the end window is still coming in.
    ReturnFreeMemory();
}

// The one recording of a win: after the won event, at a close in bonus time, or at the launch after a kill.
void GameStart::RecordWin(int bonusCount, const Statistics& statistics) {
    Log::Info("Level {} is recorded with {}", playingLevel, Described(statistics));
    ClearOwedWin();
    auto& prefs = PlayerPrefService();
    if (playingLevel >= FirstSyntheticLevel && prefs.GetLevelWinTimes(playingLevel) == 0)
        prefs.SaveSyntheticCount();
    prefs.SetLevelWinTimes(playingLevel);
    LevelService().OnGameWinned(playingLevel, statistics.GetTotalScore());

    const Eliminate& board = Eliminate::instance();
    SDKServiceExtension::TrackLevelResultSuccess(SDKService(), playingLevel, &statistics);
    OrvelSatisticUtil::ReportLevelSuccess(board.GetInteractionUsedCount(), board.GetInteractionLeftCount(), bonusCount);

    const int level = CurPlayerLevel();
    if (playingLevel == level && level != MaxLevel()) {
        prefs.SetPlayerLevel(level + 1);
        isUpgraded = true;
        LevelGiftService().OweLevelGift(level);
        RushLevelService().RushSucceed();
    } else {
        // Or the next launch would take this level for one that was abandoned.
        RushLevelService().OnRushFinished();
    }
    ActivityService().ActivityCheck(
        {level, true, isUpgraded, false, TaskCheckPosition::GameWin, bonusCount, &statistics});
}

// The level is the player's from the frame in which its targets are met, though bonus time ends the attempt. Should
// the game be killed before then, the next launch records the win as a tap skipping bonus time would have paid it.
void GameStart::OweWin(const Statistics& statistics) {
    if (!attemptOpen)
        return;
    Log::Info("Level {} is won; bonus time follows", playingLevel);
    WriteOwedWin(statistics);
    // Or the next launch would take the streak's level for one that was given up.
    RushLevelService().OnRushFinished();
    // A level that is won can't be given up there.
    TryClosePauseWindow();
}

// Again whenever the board comes to rest until bonus time is over, so that a kill takes what a tap at the last rest
// would have: a write in every frame would be a commit in most frames of bonus time, each as slow as the disk. The
// save writes only what changed.
void GameStart::WriteOwedWin(const Statistics& statistics) {
    if (!attemptOpen)
        return;
    auto& prefs = PlayerPrefService();
    prefs.SetObject(OwedWinSaveKey, PassLevelInfo{.level = playingLevel, .score = statistics.GetTotalScore()});
    prefs.SetInt(OwedMissionKey, statistics.CollectionCounter.MissionId);
    prefs.SetInt(OwedCollectedKey, statistics.CollectionCounter.Count);
    prefs.SetObject(OwedCountersKey, OwedCounters::Of(statistics));
}

// At a close once the targets are met, while the scene is whole: the rest of bonus time runs step by step as it would
// have been shown, and its won event records the win as it would have. It is bound in the game's own steps, not in
// time, so that a slow or busy machine records the same win as any other. Past the bound, which only a board that
// never comes to rest reaches, SettleWonAttempt pays the rest as a tap would when the scene ends.
void GameStart::PlayOutBonusTime() {
    const auto board = Eliminate::instance().Manager();
    if (!attemptOpen || !board || !board->IsGameWin())
        return;
    Log::Info("Level {} was closed in bonus time, when a tap would record {}", playingLevel,
              Described(board->SkipSettlement()));
    // The player has left: what bonus time sets off is not heard.
    Global<Mixer>().Silence();
    const auto began = std::chrono::steady_clock::now();
    int steps = 0;
    for (; attemptOpen && steps < bonusPlayOutBound; ++steps)
        Application::Current().Step();
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
    if (attemptOpen)
        Log::Warning(
            "Bonus time of level {} was still on after {} frames played unseen in {} ms; the rest is paid as a "
            "tap would pay it",
            playingLevel, steps, milliseconds);
    else
        Log::Info("Bonus time of level {} was played out unseen: {} frames in {} ms", playingLevel, steps,
                  milliseconds);
}

// At a close once the targets are met: the rest of bonus time is paid now.
bool GameStart::SettleWonAttempt() {
    const auto board = Eliminate::instance().Manager();
    if (!attemptOpen || !board || !board->IsGameWin())
        return false;
    attemptOpen = false;
    RecordWin(0, board->SettleBonusTime());
    return true;
}

// Once the win is recorded, or the attempt given up.
void GameStart::ClearOwedWin() {
    auto& prefs = PlayerPrefService();
    prefs.SetObject(OwedWinSaveKey, PassLevelInfo{});
    prefs.SetInt(OwedMissionKey, 0);
    prefs.SetInt(OwedCollectedKey, 0);
    prefs.SetObject(OwedCountersKey, OwedCounters{});
}

// Only what an attempt of this player could have left: a level open to them, and no more collected than a level gives.
// Any other is set aside as a damaged value is: the save as it was is kept, and the player is told.
bool GameStart::MayRecordOwedWin(int level) {
    auto& prefs = PlayerPrefService();
    const int collected = prefs.GetInt(OwedCollectedKey);
    const bool levelOpen = !IsOutOfLevelRange(level) && level <= CurPlayerLevel();
    if (levelOpen && collected >= 0 && collected <= MissionData().MostOfALevel(prefs.GetInt(OwedMissionKey)))
        return true;
    const std::string why =
        levelOpen ? Format("the saved win of level {} holds {} collectibles, which no level gives", level, collected)
                  : Format("the saved win of level {} is of no level open to you", level);
    Log::Warning("{}: it is set aside", why);
    Global<KeyValueStore>().KeepCopy(why, prefs.UserPrefs().FullKey(levelOpen ? OwedCollectedKey : OwedWinSaveKey));
    ClearOwedWin();
    return false;
}

void GameStart::RecordOwedWin() {
    const auto owed = PlayerPrefService().GetObject<PassLevelInfo>(OwedWinSaveKey);
    if (owed.IsInvaild() || !MayRecordOwedWin(owed.level))
        return;
    playingLevel = owed.level;
    Statistics statistics;
    statistics.Level = owed.level;
    statistics.SetTotalScore(owed.score);
    statistics.CollectionCounter = {PlayerPrefService().GetInt(OwedMissionKey),
                                    PlayerPrefService().GetInt(OwedCollectedKey)};
    PlayerPrefService().GetObject<OwedCounters>(OwedCountersKey).CopyTo(statistics);
    RecordWin(0, statistics);
}

void GameStart::OnSuccessLevel(std::function<void(bool)> successLevelCompleted) {
    SDKService().SuccessLevel(playingLevel);
    const bool askForRating = ShouldOpenEnjoyWindow(playingLevel);
    const auto finish = [this, askForRating, completed = std::move(successLevelCompleted)] {
        if (askForRating)
            OpenEnjoyWindow();
        if (completed)
            completed(askForRating);
    };
    DelayDoMethod(this, finish, askForRating ? 0.15f : 0.f);
}

bool GameStart::ShouldOpenEnjoyWindow(int level) const {
    if (level < FirstRatingLevel || PlayerPrefService().GetBool("EnjoyMarked"))
        return false;
    if (level == FirstRatingLevel)
        return PlayerPrefService().GetLevelWinTimes(level) == 1;
    return level % 10 == 0 && Random::Range(1, 101) <= RatingChancePercent;
}

void GameStart::OnLosed(const EliminateModule::EliminateLoseInfo& loseInfo) {
    if (!attemptOpen)
        return;
    SDKServiceExtension::TrackLevelResultFailed(SDKService(), playingLevel, &loseInfo.StatisticsData);
    OpenFailureWindow(loseInfo);
    TryClosePauseWindow();
    OrvelSatisticUtil::ReportLevelFail(Eliminate::instance().GetInteractionUsedCount());
    ReturnFreeMemory();
}

void GameStart::ChargeAttempt(const std::string& eventPage) {
    if (!std::exchange(attemptOpen, false))
        return;
    // A give-up taken in the frame in which the targets are met stays one: the win owed there is not the player's.
    ClearOwedWin();
    SDKService().FailLevel(playingLevel);
    PlayerLifeService().LifeComputeOnExitGame(eventPage);
}

void GameStart::GiveUpLevel() {
    DelayDoMethod(
        this, [this] { ShowInterstitialThen("levelFail", [this] { RetryGame(GameLoadingType::RetryGameFail); }); },
        GiveUpFrames);
}

void GameStart::RetryGame(GameLoadingType loadingType) {
    OpenLevelWindow(loadingType, nullptr, false, 1);
    OnRetry(loadingType);
}

void GameStart::OnRetry(GameLoadingType loadingType) {
    RushLevelService().RushFailed();
    LevelService().OnLevelFailed(playingLevel, loadingType);
    ActivityService().ActivityCheck({playingLevel, false, false, false, TaskCheckPosition::GameLose, 0, nullptr});
}

// `next` runs once, at the first of three answers: the advertisement can't be shown, it has closed, or a second has
// passed without it.
void GameStart::ShowInterstitialThen(const std::string& page, Action next) {
    if (IsVip())
        return next();
    interstitialPage = page;
    afterInterstitial = std::move(next);
    interstitialCheck.Stop();
    interstitialCheck = StartRoutine(CheckInterstitialAnswered());
    SDKService().ShowInterstitial(page);
}

Routine GameStart::CheckInterstitialAnswered() {
    co_await Seconds(1);
    if (!interstitialShowing)
        FinishInterstitial(interstitialPage);
}

void GameStart::InterstitialShowStateListener(bool shown) {
    const std::string page = SDKService().GetSDKMessageHandle().CurInterstitialPageType;
    if (!shown)
        FinishInterstitial(page);
    else if (page == interstitialPage)
        interstitialShowing = true;
}

void GameStart::InterstitialCloseListener(const std::string& page) {
    FinishInterstitial(page);
}

void GameStart::FinishInterstitial(const std::string& page) {
    if (page == interstitialPage && afterInterstitial)
        std::exchange(afterInterstitial, nullptr)();
}

} // namespace Tessel::Framework::MatchGame
