// The fixture for tests of the whole game, headless and with a save in a folder of its own. A test reads as a player's
// steps. Every wait has a watchdog, which ends the test with an exception that says what was on the screen.
#pragma once

#include "app/Game.h"
#include "engine/mvvm/Window.h"
#include "shell/GameStart.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/windows/WindowService.h"
#include "support/EngineTest.h"
#include "support/Folders.h"
#include "support/game/ScriptedHost.h"

#include <array>
#include <functional>
#include <optional>

namespace Tessel::Framework::MatchGame::test {

using engine::test::Drag;
using engine::test::PressKey;
using engine::test::Screenshot;
using engine::test::StepFrames;
using engine::test::StepSeconds;
using engine::test::StepUntil;

// The codes of the languages that the game speaks, as a device gives them: for `systemLanguage`.
inline constexpr std::array<const char*, 9> GAME_LANGUAGES{"en", "fr", "de", "ja", "ko", "pt", "ru", "es", "zh"};

class GameTest : public engine::test::LogTest {
protected:
    // Runs before the first scene is loaded: write the save here, or override assets. No service exists yet.
    using Prepare = std::function<void(PlayerPrefService&)>;

    // Change these before a launch.
    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
    std::shared_ptr<engine::Host> otherHost; // takes the scripted one's place
    std::vector<std::string> settings{"BundleMode=false"};
    engine::DateTime startTime{2026, 3, 2, 12}; // a Monday
    std::string systemLanguage = "en";
    std::uint64_t seed = 1;
    std::function<void()> overrideAssets; // at every launch, restarts included
    // Above 0: that many small levels without tutorials take the place of the shipped ones.
    int drawnLevels = 0;

    // ---- Starting and ending

    // Loads the first scene, and steps no frame.
    void Boot(const Prepare& prepare = {});
    // Until the launch screen is gone. With an empty save that is a new player, on the way into level 1.
    void Launch(const Prepare& prepare = {});
    // As a player who has reached that level and has 900 coins. From level 6 on, the pop-ups are about to come.
    void LaunchAtLevel(int level, const Prepare& prepare = {});
    // The same from level 6 on, and then GoHome.
    void LaunchAtHome(int level, const Prepare& prepare = {});
    // Closes the window, and launches again that much later on the same save.
    void Restart(engine::TimeSpan later = {});
    void Quit() { running.reset(); }
    const std::string& SaveFolder() const { return saveFolder.Path(); }

    // ---- The player's steps

    // Closes whatever pops up, until only the home screen is left and takes input.
    void GoHome();
    // Closes the front window: by its "Close" button if that can be tapped, else by any other.
    void CloseFrontWindow();
    // On the map, after scrolling there.
    void TapLevel(int level);
    // On the level-start panel, whichever of its two Play buttons is shown.
    void TapPlay();
    // From the home screen: the level's button, Play, and WaitForBoard.
    void EnterLevel(int level);
    // Until the loading screen is gone and the level's opening prompt is over; a tutorial may be showing.
    void WaitForBoard();
    // As the debug console does it: the outcome at once, with the targets left as they were.
    void WinLevel();
    void LoseLevel();
    // Counts every target down as collecting it would, so that the board goes on to win as a player's would, with
    // its banner, bonus time and ticked targets.
    static void CollectTargets();

    // Waits until a tap in the middle of the object would reach it, or a handler above it, and taps there.
    void Tap(engine::Handle<engine::Object> object);
    // The same for the active object of that name or path, looked for as Find does.
    void Tap(std::string_view name);
    static bool CanTap(engine::Handle<engine::Object> object);

    // ---- Looking

    static GameStart& Game() { return GameStart::Instance(); }
    static PlayerPrefService& Prefs() { return Game().PlayerPrefService(); }
    static int Coins();
    static int Lives();
    // An active object by name or path ("Play", "Price/Text"): in the windows from the front, then anywhere.
    static engine::Handle<engine::Object> Find(std::string_view name);
    // Of the first text on or under that object.
    static std::string TextOf(std::string_view name);
    // The class of the front window, such as "LevelWindow"; empty when none is shown.
    static std::string FrontWindow();
    // Waits for the reward window and reads its cells, each as "sprite count".
    static ScriptedHost::Texts RewardsShown();
    // Fails the test for each shown text that sticks out of its box, is shrunk far below its size or lacks a glyph.
    static void ExpectTextsFit();

    // Empty unless it is shown.
    template <class TWindow>
    static engine::Handle<TWindow> Shown() {
        const auto window = Game().WindowService().FindWindow<TWindow>();
        return window && window->IsShown() ? window : nullptr;
    }
    // Until it has finished opening.
    template <class TWindow>
    static engine::Handle<TWindow> WaitFor(float seconds = 30) {
        WaitUntil(WindowName<TWindow>(), [] { return Shown<TWindow>() && Shown<TWindow>()->IsOpen(); }, seconds);
        return Shown<TWindow>();
    }
    // The same by class name, for the front window.
    static void WaitForWindow(const std::string& name, float seconds = 30);
    static void WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds = 30);

private:
    engine::test::TempFolder saveFolder;
    std::optional<MatchGame::Game> running;
};

} // namespace Tessel::Framework::MatchGame::test
