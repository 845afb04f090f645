/*
 * Feeds the home screen's lives, coins, level button and settings, and opens the windows behind
 * them. Life messages arrive from construction until Realase, while the language subscription
 * lasts only from OnShow to OnHide. Life changes pass through ShowLifeCount and ShowLifeTime, and
 * InitLifeMenu reads the whole state from the service again when a message alone isn't enough.
 */
#include "screens/home/MainMenuViewModel.h"

#include "activities/lottery/LotteryService.h"
#include "activities/rush/RushLevelService.h"
#include "activities/starbox/StarBoxService.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/LifeMessages.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/progress/LevelData.h"
#include "economy/sdk/SDKMessageHandle.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Log.h"
#include "screens/home/OpenLevelWindowMessage.h"
#include "screens/lives/LifeViewModel.h"
#include "screens/map/MapLevelPointViewModel.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioService.h"
#include "shell/language/LanguageService.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

constexpr int LivesFullText = 18;
constexpr const char* DailyBonusPage = "dailyBonus";

GameStart& Game() {
    return GameStart::Instance();
}

} // namespace

MainMenuViewModel::MainMenuViewModel() {
    Messenger& lives = Game().PlayerLifeService().Messenger();
    // The three handlers differ in their message type. Realase removes them together, by
    // subscriber.
    lives.Subscribe(this, &MainMenuViewModel::OnLifeSateMessage);
    lives.Subscribe(this, &MainMenuViewModel::OnLifeTimeMessage);
    lives.Subscribe(this, &MainMenuViewModel::OnLifeNumMessage);
    Game().SDKService().GetSDKMessageHandle().ChannelVideoStateCallBack = VideoStateListener;
}

void MainMenuViewModel::Init() {
    InitLifeMenu();
    RefreshCoins();
    SetExtendEnable = false;
}

void MainMenuViewModel::OnShow() {
    Game().SetMainMeunInteractable(false);
    ShowModuleEntrys();
    InitActivity();
    Game().SDKService().CheckVideo(DailyBonusPage);
    RefreshCoins();

    const int currentLevel = Game().CurPlayerLevel();
    const LevelRow* row = Game().LevelMapData().GetItem(currentLevel);
    // A level without a row in the table counts as not hard.
    IsHard = row && row->Type != 0;
    PlayLevelText = std::to_string(currentLevel);
    // Paired with the Unsubscribe in OnHide, so a hidden menu doesn't react to a language change;
    // OnShow needs a matching OnHide before it runs again.
    Game().LanguageService().OnLanguageChanged().Subscribe(this, [this](auto, auto) { OnLanguageChanged(); });
}

void MainMenuViewModel::OnHide() {
    SetExtendEnable = false;
    ReleaseEntries();
    Game().LanguageService().OnLanguageChanged().Unsubscribe(this);
}

void MainMenuViewModel::Realase() {
    Game().PlayerLifeService().Messenger().Unsubscribe(this);
    Game().RushLevelService().Unsubscribe(this);
    subForLevelWindow.Dispose();
    subForCoinGet.Dispose();
}

void MainMenuViewModel::OpenLives() {
    Game().OpenLifeWindow(LifeWindowOpenChannel::MainMenu);
}

void MainMenuViewModel::OpenShop() {
    Game().OpenBankWindow("home");
}

void MainMenuViewModel::ToggleSettings() {
    Log::Debug("{}", SetExtendEnable ? "关闭设置菜单" : "打开设置菜单");
    // Both switches are read from the service at each toggle, so the menu opens with the settings
    // in force and not with values left from last time.
    MusicEnable = Game().AudioService().MusicAble();
    AudioEnable = Game().AudioService().AudioAble();
    SetExtendEnable = !SetExtendEnable;
}

void MainMenuViewModel::ToggleMusic() {
    MusicEnable = !MusicEnable;
    Game().AudioService().SetMusicAble(MusicEnable);
    if (MusicEnable)
        AudioServiceExtension::PlayBackgroundMusic();
    else
        Game().AudioService().StopMusic();
}

void MainMenuViewModel::ToggleAudio() {
    AudioEnable = !AudioEnable;
    Game().AudioService().SetAudioAble(AudioEnable);
}

void MainMenuViewModel::OpenLanguages() {
    SetExtendEnable = false;
    Game().OpenLanguageWindow();
}

void MainMenuViewModel::OpenPlayerLevel() {
    Game().OpenLevelWindow(nullptr);
}

// The sender's type picks the action: the lives window leads to the player's current level, a map
// point to the level in Content. A null sender or one of another type fails both casts and is
// ignored.
void MainMenuViewModel::OnLevelWindow(const OpenLevelWindowMessage& message) {
    if (dynamic_cast<const LifeViewModel*>(message.Sender)) {
        OpenPlayerLevel();
    } else if (dynamic_cast<const MapLevelPointViewModel*>(message.Sender)) {
        // The playing level is set before the window for it opens.
        Game().SetPlayingLevel(message.Content);
        Game().OpenLevelWindow(GameLoadingType::Game, nullptr, true, message.Content);
    }
}

// The order matters: ShowLifeCount reads LifeInifite and sets LifeTimeEnable, which the check for
// the timer then reads.
void MainMenuViewModel::InitLifeMenu() {
    const PlayerLifeService& lives = Game().PlayerLifeService();
    LifeInifite = lives.Inifite();
    ShowLifeCount(lives.Life());
    // Past its deadline, the infinite timer stays as it is until the service reports the change.
    if (LifeTimeEnable && (!LifeInifite || lives.SecondsLeft() > 0))
        ShowLifeTime(lives.SecondsLeft());
}

// Infinite lives never count as full, so the timer shows whatever the count. Otherwise MaxLife or
// more swaps the timer for the "full" text.
void MainMenuViewModel::ShowLifeCount(int count) {
    const bool full = !LifeInifite && count >= PlayerLifeService::MaxLife;
    Life = count;
    LifeFull = Game().LanguageService().GetLocalText(LivesFullText);
    LifeDescrEnable = full;
    LifeTimeEnable = !full;
}

// The text is held to the left; spaces and the size keep both "07:05" and "01:02:00" in the middle of the pill.
void MainMenuViewModel::ShowLifeTime(int seconds) {
    const std::string time = TimeUtil::GetLifeTimeFormat(seconds);
    // "07:05" has 5 characters and gets two spaces at size 45; "01:02:00" has 8 and gets one space
    // at size 35.
    const bool isShort = time.size() < 6;
    LifeTime = (isShort ? "  " : " ") + time;
    FontSize = isShort ? 45 : 35;
}

void MainMenuViewModel::OnLifeSateMessage(const LifeInifiteMessage&) {
    InitLifeMenu();
}

void MainMenuViewModel::OnLifeTimeMessage(const LifeTimeMessage& message) {
    ShowLifeTime(message.Content);
    // At zero the count or the infinite state may have changed, so everything is read again
    // instead of trusting the message.
    if (message.Content <= 0)
        InitLifeMenu();
}

void MainMenuViewModel::OnLifeNumMessage(const NormalLifeMessage& message) {
    ShowLifeCount(message.Content);
}

void MainMenuViewModel::RefreshCoins() {
    Coin = Game().KnapsackService().GetItemCount(KnapItemType::Coin);
}

// These texts were stored as finished strings, so they must be built again in the new language;
// InitLifeMenu does so for LifeFull.
void MainMenuViewModel::OnLanguageChanged() {
    if (Game().LotteryService().HasFree())
        ShowLotteryFreeText();
    SetStarBoxNumValue(Game().StarBoxService().StarNum(), false);
    InitLifeMenu();
}

// Only tracks that a daily bonus video is available. It touches no state of the model.
void MainMenuViewModel::VideoStateListener(const std::string& pageType, bool isHave) {
    Log::Debug("视频检查结果 {}", isHave);
    if (pageType == DailyBonusPage && isHave)
        Game().SDKService().TrackEvent("2_sign_video_button_imp", true);
}

} // namespace Tessel::Framework::MatchGame
