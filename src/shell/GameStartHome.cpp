// Arriving on the home screen: its hints, the marker's hop, the pop-up chain, and what opens after that.
#include "activities/rush/RushLevelService.h"
#include "economy/progress/LevelEnterData.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Log.h"
#include "screens/home/MainMenuViewModel.h"
#include "screens/home/MainMenuWindow.h"
#include "screens/map/MapService.h"
#include "shell/GameStart.h"
#include "shell/flow/FlowProcessService.h"
#include "shell/language/LanguageViewModel.h"
#include "shell/language/LanguageWindow.h"
#include "shell/tools/ExtensionMethods.h"
#include "shell/windows/WindowService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

// Puts up the map and the main menu window, then after a delay runs a chain of callbacks: hints,
// the marker's jump if one is due, the pop-up flow, and last the level panel or the rush
// introduction. Each step starts the next from its completion, so one that never calls back stops
// the chain before SetMainMeunInteractable(true). ShouldJump is asked when the map is shown and
// again before the jump, and both answers have to agree.
void GameStart::OpenMainCity(Action onCompleted) {
    SetMapState();
    // Serves both the window that exists and the one still loading. When loading fails only Show
    // is skipped: onCompleted and the hints still run.
    const auto show = [this, onCompleted = std::move(onCompleted)](Handle<MainMenuWindow> window, bool loaded) {
        if (loaded)
            window->Show();
        if (onCompleted)
            onCompleted();
        PublicTools_Kelvast::ExtensionMethods::DelayDoMethod(this, [this] { TryServiceHint(); }, 1.0f);
    };
    if (const auto window = WindowService().FindWindow<MainMenuWindow>()) {
        show(window, true);
    } else {
        mainMenuViewModel = std::make_shared<MainMenuViewModel>();
        WindowService().OpenWindowAsync<MainMenuWindow>(mainMenuViewModel, show);
    }
    Log::Debug("------------------>open MainMenu<---------------------");
}

void GameStart::HideMainCity() {
    MapService().HideMap();
}

void GameStart::SetMapState() {
    const int level = CurPlayerLevel();
    // With a jump due at level 8 this is ShowMap(8, 7), one level behind, which leaves DoMapJump
    // the step to 8. Otherwise a playingLevel of 3 gives ShowMap(3, 8), and 0 gives ShowMap(8, 8).
    if (ShouldJump(level))
        MapService().ShowMap(level, level - 1);
    else
        MapService().ShowMap(playingLevel > 0 ? playingLevel : level, level);
}

// The flag is shared because copies of the callback must agree on whether it has run.
void GameStart::TryServiceHint() {
    // Without any hint to wait for, the completion runs inside the call; it must not run again if it is what failed.
    const auto jump = [this, done = std::make_shared<bool>(false)] {
        if (!std::exchange(*done, true))
            DoMapJump();
    };
    try {
        if (mainMenuViewModel)
            return mainMenuViewModel->TrySerivceHint(jump);
    } catch (const std::exception& error) {
        Log::Error("The home screen's hints failed: {}", error.what());
    }
    // Reached without a view model or after a throw; does nothing if the jump had already begun.
    jump();
}

void GameStart::DoMapJump() {
    if (const int level = CurPlayerLevel(); ShouldJump(level))
        MapService().Jump(level, [this] { PushLevelPanel(); });
    else
        StartFlow(std::bind_front(&GameStart::OnHomeFlowCompleted, this));
}

void GameStart::OnHomeFlowCompleted(int count) {
    if (playTimesOnThisLaunch <= 0) {
        OpenPlayerLevelPanel();
    } else if (count == 0 && RushLevelService().ShouldOpenWindow()) {
        const auto unlock = [this] { SetMainMeunInteractable(true); };
        OpenRushIntroduceWindow(0, unlock, [this, unlock] {
            OnRushIntroduceContinue();
            unlock();
        });
        // Input stays as it is here; the introduction's two callbacks unlock it.
        return;
    }
    SetMainMeunInteractable(true);
}

void GameStart::PushLevelPanel() {
    StartFlow([this](int) {
        OpenPlayerLevelPanel();
        // RecordWin sets this flag, and it is cleared only now so that the flow still sees it.
        isUpgraded = false;
        SetMainMeunInteractable(true);
    });
}

void GameStart::OpenPlayerLevelPanel() {
    OpenLevelWindow(nullptr);
}

void GameStart::OnRushIntroduceContinue() {
    const LevelEnterData entry{ActivityTrackInfo(Constant::ActivityId::RushLevel)};
    OpenLevelWindow(&entry);
    // Has to follow OpenLevelWindow, which sets the playingLevel reported here.
    SDKServiceExtension::TrackActivityResult(SDKService(), "activity_page", "level", &*entry.activityTrackInfo,
                                             playingLevel);
}

void GameStart::StartFlow(std::function<void(int)> onCompleted) {
    GetService<FlowProcessService>().StartFlow(std::move(onCompleted));
}

bool GameStart::MainMeunInteractable() const {
    const auto window = MainMenuWindow::Instance();
    return window && window->BlocksRaycasts();
}

void GameStart::SetMainMeunInteractable(bool value) {
    if (const auto window = MainMenuWindow::Instance())
        window->SetBlocksRaycasts(value);
    MapService().SetMapInteractable(value);
}

void GameStart::OpenLanguageWindow() {
    WindowService().OpenWindow<LanguageWindow>(std::make_shared<LanguageViewModel>());
}

} // namespace Tessel::Framework::MatchGame
