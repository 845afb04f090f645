// The state behind the home screen: lives, coins, the settings panel, the entries at its sides and their hints. The
// entries have a source file of their own, MainMenuViewModelEntries.cpp.
#pragma once

#include "engine/mvvm/Messenger.h"
#include "engine/mvvm/ViewModelBase.h"
#include "screens/home/ServiceHintService.h"
#include "shell/ui/ClickCommand.h"

#include <string>

namespace Tessel::Framework::MatchGame {

class ActivityEntryService;
class MainMenuServiceEntry;
struct CoinGetMessage;
struct LevelStartMessage;
struct LifeInifiteMessage;
struct LifeTimeMessage;
struct NormalLifeMessage;
struct OpenLevelWindowMessage;

// The window binds its widgets to the properties and commands, so a value set here reaches the
// screen without a direct call. The entry handles are empty until the window assigns them, which
// it does after Init and before InitModuleEntrys.
class MainMenuViewModel : public engine::ViewModelBase {
public:
    using Entry = engine::Handle<MainMenuServiceEntry>;

    MainMenuViewModel();

    void Init();
    void OnShow();
    void OnHide();
    // Wires the four entries below to their services, once.
    void InitModuleEntrys();
    // Stops their timers.
    void HideModuleEntrys();
    // The hints it starts come from InitStarBoxEntry and InitActivity. One that was added without
    // a provider makes the call throw.
    void TrySerivceHint(std::function<void()> onCompleted) { hintService.Begin(std::move(onCompleted)); }
    // Ends its subscriptions to other services' messages.
    void Realase();

    // Other windows subscribe these to their own messengers, and hand the subscriptions over.
    void OnLevelWindowMessage(const LevelStartMessage&) { HideRequest.Raise(); }
    // The message is a mere signal: nothing in it is read, and the coins are refreshed as a whole.
    void OnCoinGet(const CoinGetMessage&) { RefreshCoins(); }
    void OnLevelWindow(const OpenLevelWindowMessage& message);
    // There is one slot, so a subscription handed over later takes the place of the earlier one.
    void SetSubForLevelWindow(engine::Subscription value) { subForLevelWindow = std::move(value); }
    void SetSubForCoinGet(engine::Subscription value) { subForCoinGet = std::move(value); }

    engine::Property<int> Life;
    // Chooses between two looks of the life menu: the count and LifeMenu_finite show while it is
    // false, LifeMenu_Infinite while it is true.
    engine::Property<bool> LifeInifite;
    engine::Property<bool> LifeDescrEnable;
    engine::Property<std::string> LifeFull;
    engine::Property<bool> LifeTimeEnable;
    engine::Property<std::string> LifeTime;
    // The size of the LifeTime text. It starts at 45, so there is a usable size before anything
    // else sets one.
    engine::Property<int> FontSize{45};
    engine::Property<int> Coin;
    // Tells which way the settings panel should be folded. The window plays the matching clip and
    // locks the settings button until it ends.
    engine::Property<bool> SetExtendEnable;
    // The window binds the inverse of this and of AudioEnable, since the "On" element of each
    // switch is shown while the sound is off.
    engine::Property<bool> MusicEnable;
    engine::Property<bool> AudioEnable;
    engine::Property<std::string> PlayLevelText;
    engine::Property<bool> IsHard;
    // Raised when a level starts, so that the window leaves the stage to it.
    engine::InteractionRequest HideRequest;

    // The commands are built with this object's address, so they are of use only while the model
    // stays where it is.
    ClickCommand AddLifeCommand{this, &MainMenuViewModel::OpenLives};
    ClickCommand AddCoinCommand{this, &MainMenuViewModel::OpenShop};
    ClickCommand SetCommand{this, &MainMenuViewModel::ToggleSettings};
    ClickCommand MusicCommand{this, &MainMenuViewModel::ToggleMusic};
    ClickCommand AudioCommand{this, &MainMenuViewModel::ToggleAudio};
    ClickCommand LanguageCommand{this, &MainMenuViewModel::OpenLanguages};
    ClickCommand PlayCommand{this, &MainMenuViewModel::OpenPlayerLevel};

    // Handed over by the window.
    Entry StarBoxEntry;
    Entry LotteryEntry;
    Entry RushLevelEntry;
    Entry OnSaleEntry;
    // InitActivity and ReleaseEntries use it without a check, so it must be assigned before either
    // runs.
    engine::Handle<ActivityEntryService> activityEntryService;

private:
    void OpenLives();
    void OpenShop();
    void ToggleSettings();
    void ToggleMusic();
    void ToggleAudio();
    void OpenLanguages();
    void OpenPlayerLevel();

    void InitLifeMenu();
    void ShowLifeCount(int count);
    void ShowLifeTime(int seconds);
    void OnLifeSateMessage(const LifeInifiteMessage& message);
    void OnLifeTimeMessage(const LifeTimeMessage& message);
    void OnLifeNumMessage(const NormalLifeMessage& message);
    void RefreshCoins();
    void OnLanguageChanged();
    static void VideoStateListener(const std::string& pageType, bool isHave);

    void OnTap(const Entry& entry, std::function<void()> open);
    void InitStarBoxEntry();
    void ShowModuleEntrys();
    void ShowRushEntry();
    void ShowStarBoxEntry();
    void InitActivity();
    void ReleaseEntries();
    void UpdateLotteryFreeState();
    void ShowLotteryFreeText();
    void ShowStars(int stars, bool withAnimation);
    void SetStarBoxNumValue(int stars, bool withAnimation);

    ServiceHintService hintService;
    // These two slots keep what other windows subscribed on this model's behalf.
    engine::Subscription subForLevelWindow;
    engine::Subscription subForCoinGet;
};

} // namespace Tessel::Framework::MatchGame
