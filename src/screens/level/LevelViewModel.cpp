/*
 * Prepares the level-start panel and starts, retries or leaves the level from it. OnShow fills
 * texts, targets and boosters for the playing level and decides whether a video may be offered for
 * a free booster. The play button and the video's reward both end in StartGame, which checks
 * lives, hides the panel, enters the level and tells the home screen. What a start or a close does
 * depends on gameLoadingType: a fresh start, a retry from pause or a retry after failure.
 */
#include "screens/level/LevelViewModel.h"

#include "activities/rush/RushLevelService.h"
#include "activities/rush/RushTips.h"
#include "board/play/Eliminate.h"
#include "economy/ads/AdsService.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/progress/LevelData.h"
#include "economy/progress/LevelService.h"
#include "economy/progress/LevelStartMessage.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "screens/home/MainMenuViewModel.h"
#include "screens/home/MainMenuWindow.h"
#include "shell/GameStart.h"
#include "shell/language/ViewModuleExtension.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/tools/EnumTranlater.h"

namespace Tessel::Framework::MatchGame {
namespace {

using namespace engine;
using EliminateModule::PrePropType;
using ViewModuleExtension::GetLocalText;

constexpr const char* VideoPage = "propsGameBegin";
constexpr const char* RushRewardTipsPath = "rush/RushRewardTips";
// The player's level from which a video may be offered; at 15 there is no offer, at 16 there can
// be.
constexpr int FreeBoosterLevel = 16;
// The offer for the player's current level needs more retries than this, so it comes with the
// third.
constexpr int RetriesWithoutHelp = 2;

enum TextId {
    LevelName = 10,
    HardLevelName = 11,
    PlayLabel = 13,
    FreeBooster = 14,
    TryAgain = 38,
    Goal = 50,
    Hard = 30011
};

// Every booster other than Bomb and Line is judged by GetSameEnable.
bool IsUnlocked(PrePropType booster, int level) {
    if (booster == PrePropType::Bomb)
        return LevelViewModel::GetBombEnable(level);
    return booster == PrePropType::Line ? LevelViewModel::GetHorEnable(level) : LevelViewModel::GetSameEnable(level);
}

int Stock(PrePropType booster) {
    const KnapItemType kind = PublicTools_Kelvast::EnumTranlater::PrePropType2KnapItemType(booster);
    return GameStart::Instance().KnapsackService().GetItemCount(kind);
}

} // namespace

// The slots and tools are made once and only changed later, so whatever is bound to them stays
// valid. The player's level serves for the first fill; OnShow repeats it for the level to be
// played.
LevelViewModel::LevelViewModel() : game(GameStart::Instance()) {
    const int level = game.PlayerPrefService().GetPlayerLevel();
    for (int slot = 0; slot < TargetSlots; ++slot)
        Elements.Add(std::make_shared<ElementViewModel>(false, Sprite(), 0));
    UpdateElements(level);
    for (const PrePropType booster : {PrePropType::Bomb, PrePropType::Line, PrePropType::Exchange})
        Tools.Add(std::make_shared<ToolViewModel>(booster, Stock(booster), IsUnlocked(booster, level)));
}

// The order counts: UpdateRushTips picks its place by HasVideo, which OfferFreeBooster sets.
void LevelViewModel::OnShow() {
    game.AdsService().AddVideoRewardListener(this, VideoPage, [this](const auto&) { OnVideoReward(); });
    HardLevelText = GetLocalText(Hard);
    TargetText = GetLocalText(Goal);
    PlayText = GetLocalText(gameLoadingType == GameLoadingType::RetryGameFail ? TryAgain : PlayLabel);

    const int level = game.PlayingLevel();
    OfferFreeBooster(level);
    UpdateRushTips();
    UpdateDebugFields(level);
    UpdateLevelHardState(level);
    UpdateElements(level);
    UpdateToolState(level);
}

void LevelViewModel::OnHide() {
    game.AdsService().RemoveVideoRewardListener(this);
}

void LevelViewModel::UpdateToolState(int level) {
    // No booster chosen on an earlier showing is carried over: the chosen list is emptied and each
    // tool's Use goes back to false.
    game.PreProps().clear();
    for (const auto& tool : Tools) {
        tool->Num = Stock(tool->ID);
        tool->Enable = IsUnlocked(tool->ID, level);
        tool->Use = false;
    }
}

bool LevelViewModel::IsRetry() const {
    return gameLoadingType == GameLoadingType::RetryGame || gameLoadingType == GameLoadingType::RetryGameFail;
}

void LevelViewModel::UpdateElements(int level) {
    std::vector<Sprite> icons;
    std::vector<int> counts;
    // On failure the icons are dropped, whatever was filled in, and every slot is switched off.
    if (!Eliminate::instance().GetPreShowInfo(level, 0, icons, counts))
        icons.clear();
    for (int slot = 0; slot < TargetSlots; ++slot) {
        ElementViewModel& element = *Elements[slot];
        // With two icons, slots 0 and 1 are on and the rest off. Icons beyond TargetSlots are not
        // shown, and an icon without a count makes `at` throw.
        element.Enable = slot < std::ssize(icons);
        if (element.Enable) {
            element.Sprite = icons[slot];
            element.Num = counts.at(slot);
        }
    }
}

void LevelViewModel::UpdateLevelHardState(int level) {
    // For an unknown level the texts and sprites stay as they were.
    const LevelRow* row = game.LevelService().GetLevelDataItem(level);
    if (!row)
        return;
    Level = Format("{} {}", GetLocalText(LevelName), row->ID); // one space, as every language writes it
    IsHard = row->Type != 0;
    LevelText = GetLocalText(IsHard ? HardLevelName : LevelName);
    // Index 0 holds the normal look and 1 the hard one, so the configuration needs both.
    const LevelWindowDifficultyConfigs& look = difficulties[IsHard ? 1 : 0];
    BackgroundSprite = look.backgroundSprie;
    CloseBtnSprite = look.closeBtnSprite;
}

void LevelViewModel::UpdateDebugFields(int level) {
    EnterTimesFieldEnable = game.DebugMode();
    // A retry stays on its level, so the field to enter another is hidden. Its text is filled all
    // the same, and ApplyDebugFields then sets the same level again.
    EnterLevelFieldEnable = game.DebugMode() && !IsRetry();
    if (game.DebugMode()) {
        EnterTimesText = "1";
        EnterLevelText = std::to_string(level);
    }
}

// A booster that a video has paid for is not forgotten when the panel shows again, nor when the game closes: it is
// owed until its level's board has placed it, and shown as the player's meanwhile.
void LevelViewModel::OfferFreeBooster(int level) {
    FreeBoosterOwned = game.IsHaveWatchFreeBossterVideo();
    // A booster already owned needs no other condition. Otherwise all four must hold, and
    // DeservesFreeBooster, which may update level data, is asked last and only if the others do.
    HasVideo = FreeBoosterOwned || (game.PlayerPrefService().GetPlayerLevel() >= FreeBoosterLevel &&
                                    game.PlayerLifeService().CheckLifeAvailableOnEnterGame() &&
                                    game.AdsService().HasVideo(VideoPage) && DeservesFreeBooster(level));
    if (!HasVideo)
        return;
    FreeBoosterText = GetLocalText(FreeBooster);
    // The impression is tracked only for a real offer, not for a booster that is already paid for.
    if (FreeBoosterOwned)
        return;
    Log::Debug("LevelWindow界面 检查有视频广告");
    game.SDKService().TrackEvent("2_freeitem_button_imp", true);
}

// Any level but the player's current one qualifies at once. The current one needs a failure or
// enough retries, and its data is brought up to date before those are counted.
bool LevelViewModel::DeservesFreeBooster(int level) const {
    LevelService& levels = game.LevelService();
    if (level != levels.PlayerLevel())
        return true;
    levels.UpdateLevelDataIfNeed();
    return levels.GetCurrentLevelFailedTimes() > 0 || levels.GetCurrentLevelRetryTimes() > RetriesWithoutHelp;
}

void LevelViewModel::UpdateRushTips() {
    RushRewardTipsEnable = game.RushLevelService().HasGift();
    if (!RushRewardTipsEnable)
        return;
    // The tip has two places, one for the panel with the video button and one for the panel
    // without it.
    const Handle<Object> root = rushTipsRoots[HasVideo ? 1 : 0];
    // Loaded at first need and then kept, so its click listener is added only once; later showings
    // just move it.
    if (!rushRewardTips) {
        rushRewardTips = Template::Load(RushRewardTipsPath).Instantiate(root)->Get<RushRewardTips>();
        rushRewardTips->AddListener([] { GameStart::Instance().OpenRushIntroduceWindow(0, {}, {}); });
    }
    rushRewardTips->Owner().SetParent(root, Keep::Local);
    // The move keeps local values, so the position is reset to sit exactly on the new root.
    rushRewardTips->Owner().SetLocalPosition({0, 0});
    rushRewardTips->Refresh();
}

// With a booster already owned, the button starts the level and shows no second video.
void LevelViewModel::WatchVideo() {
    if (FreeBoosterOwned)
        return StartGame();
    game.SDKService().TrackEvent("2_freeitem_video_ad_imp", true);
    game.AdsService().ShowVideo(VideoPage);
}

void LevelViewModel::OnVideoReward() {
    game.SDKService().TrackEvent("2_freeitem_video_ad_click", true);
    // Stored in the game before StartGame, which may stop at the life window. The booster is then
    // still owed when the panel shows again.
    game.SetIsHaveWatchFreeBossterVideo(true);
    FreeBoosterOwned = true;
    StartGame();
}

// Leaving a retry means leaving a board, so the game goes back to the main menu. Only a retry from
// the pause is tracked as a pause result.
void LevelViewModel::Close() {
    OnHide();
    HideRequest.Raise();
    if (IsRetry())
        game.StartGameToMainMeun();
    if (gameLoadingType == GameLoadingType::RetryGame)
        TrackPauseResult("home", "back");
}

void LevelViewModel::StartGame() {
    // Without a life the life window opens and the panel stays, still listening for the video
    // reward.
    if (!game.PlayerLifeService().CheckLifeAvailableOnEnterGame())
        return game.OpenLifeWindow(LifeWindowOpenChannel::LevelStart);
    // The debug values must be set before EnterLevel, which reads the playing level.
    if (game.DebugMode())
        ApplyDebugFields();
    // Not only when the panel has gone: a reward that came while it closes would start the level again.
    OnHide();
    HideRequest.Raise();
    EnterLevel();
    TellHomeScreen();
}

// Text that is not a number leaves its value unchanged.
void LevelViewModel::ApplyDebugFields() {
    if (const std::optional<int> times = ParseInt(EnterTimesText.Get()))
        game.SetEnterTimesForDebugMode(*times);
    if (const std::optional<int> level = ParseInt(EnterLevelText.Get()))
        game.SetPlayingLevel(*level);
}

// The three loading types differ in the reason passed along; with any other type no level is
// started here.
void LevelViewModel::EnterLevel() {
    const int level = game.PlayingLevel();
    if (gameLoadingType == GameLoadingType::RetryGameFail) {
        game.StartGameFromGame(level, "level_failed", true);
    } else if (gameLoadingType == GameLoadingType::RetryGame) {
        game.StartGameFromGame(level, "level_pause", true);
        TrackPauseResult("level", "restart");
    } else if (gameLoadingType == GameLoadingType::Game) {
        const auto& activity = LevelEnterData.activityTrackInfo;
        // The tracking pointer leads into LevelEnterData, and is null for a start that came from
        // no activity.
        game.StartGame(level, activity ? "activity_page" : "level_start", activity ? &*activity : nullptr);
    }
}

void LevelViewModel::TellHomeScreen() {
    // The home screen may not have been opened yet, or may have no model, and ViewModel() needs
    // one.
    if (const auto window = MainMenuWindow::Instance(); window && window->DataContext()) {
        MainMenuViewModel& home = window->ViewModel();
        // Subscribed before the message is published below, so the home screen gets this very
        // start and hides. The home model keeps the subscription, and WhileAlive ties the handler
        // to its lifetime.
        home.SetSubForLevelWindow(Messager.Subscribe<LevelStartMessage>(
            WhileAlive(&home, [&home](const LevelStartMessage& message) { home.OnLevelWindowMessage(message); })));
    }
    Messager.Publish(LevelStartMessage{this, 0});
}

void LevelViewModel::TrackPauseResult(std::string_view goToPage, std::string_view result) const {
    SDKServiceExtension::TrackLevelPauseResult(game.SDKService(), game.PlayingLevel(), goToPage, result,
                                               game.LastEliminateStatisticsData().get());
}

} // namespace Tessel::Framework::MatchGame
