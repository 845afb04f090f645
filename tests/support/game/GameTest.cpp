/*
 * Runs the whole game in the test's process and plays it by looking for objects and tapping them.
 * Boot creates the game, applies overrides and the save, and loads the first scene; the other
 * launches build on it. Steps wait through WaitUntil, which advances the game until a condition
 * holds or throws. Taps go to screen positions, so whatever covers an object keeps it from being
 * tapped. Most helpers reach the game through its singleton and need a launch first.
 */
#include "support/game/GameTest.h"

#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/KnapsackItemView.h"
#include "economy/lives/PlayerLifeService.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/map/Map.h"
#include "screens/map/MapService.h"
#include "screens/reward/RewardGetCommonWindow.h"
#include "shell/loading/GameLoadingWindow.h"
#include "support/board/DrawnLevel.h"

namespace Tessel::Framework::MatchGame::test {

using namespace engine;

namespace {

Handle<Window> Front() {
    return GameStart::Instance().WindowService().WindowContainer()->Current();
}

// Front to back.
Handle<Object> FindActive(const Object& root, std::string_view path) {
    if (const Handle<Object> found = root.Find(path); found && found->IsActive())
        return found;
    // Later siblings are drawn over earlier ones, so going backwards finds the frontmost match.
    // Inactive branches are left out, and an inactive match at one level doesn't end the search
    // below it.
    for (int i = root.ChildCount() - 1; i >= 0; --i)
        if (root.Child(i).IsActive())
            if (const Handle<Object> found = FindActive(root.Child(i), path))
                return found;
    return nullptr;
}

void InstallDrawnLevels(int count) {
    using namespace EliminateModule::test;
    const auto board = DrawLevel({"1 2 1 3 4 5", "3 1 4 5 2 3", "4 5 2 3 4 2", "2 3 4 2 5 3", "5 2 5 4 3 2"},
                                 {.moves = 20, .targets = {{EliminateModule::EliminateItemType::Match1, 100}}});
    // Levels 10, 20, 30 and so on are the hard ones.
    InstallCampaign(board, count, {.oneStar = 0, .twoStars = 1000, .threeStars = 2000, .isHard = [](int level) {
                                       return level % 10 == 0;
                                   }});
}

} // namespace

void GameTest::Boot(const Prepare& prepare) {
    Quit();
    ApplicationOptions application = engine::test::HeadlessOptions();
    application.seed = seed;
    application.startTime = startTime;
    application.language = systemLanguage;
    application.host = otherHost ? otherHost : host;
    // The order matters from here on: overrides need a running application, and the first scene
    // must not load before the assets and the save are in place. Drawn levels are installed after
    // overrideAssets, so they are the ones that count if both supply a campaign.
    running.emplace(GameOptions{engine::test::BuildFolder(), saveFolder.Path(), settings, application});
    if (overrideAssets)
        overrideAssets();
    if (drawnLevels > 0)
        InstallDrawnLevels(drawnLevels);
    if (prepare) {
        // A short-lived object of its own, since the game's services don't exist until the scene
        // is loaded.
        PlayerPrefService prefs;
        prepare(prefs);
    }
    running->LoadScene();
}

void GameTest::Launch(const Prepare& prepare) {
    Boot(prepare);
    if (!StepUntil([] { return !Object::FindInScene("LaunchScreen"); }))
        throw Error("The launch screen stays.");
}

void GameTest::LaunchAtLevel(int level, const Prepare& prepare) {
    Launch([&](PlayerPrefService& prefs) {
        prefs.SetInt("PlayerLevel", level);
        prefs.SetBool(GameStart::ItemStore_NewVirson, true);
        // Runs after the defaults, so a test can overwrite the level set here.
        if (prepare)
            prepare(prefs);
    });
    // Fills an empty purse only, so coins that the save already holds are kept.
    if (Coins() == 0)
        Game().KnapsackService().SetItemCount(KnapItemType::Coin, 900);
}

void GameTest::LaunchAtHome(int level, const Prepare& prepare) {
    LaunchAtLevel(level, prepare);
    GoHome();
}

void GameTest::Restart(TimeSpan later) {
    // The clock is read before Launch ends the old game. A game started at 12:00 that has run for
    // five minutes and is restarted a day later begins at 12:05 the next day. Without a running
    // game, the last start time counts.
    startTime = (running ? Clock::Now() : startTime) + later;
    Launch();
}

void GameTest::GoHome() {
    const auto isHome = [] { return FrontWindow() == "MainMenuWindow"; };
    // Being in front is not enough: the home screen must also be alone, fully open and taking
    // input, or a pop-up could still come between it and the next tap.
    const auto isSettled = [&] {
        const auto& windows = Game().WindowService().WindowContainer()->VisibleWindows();
        return isHome() && windows.size() == 1 && Front()->IsOpen() && Game().MainMeunInteractable();
    };
    // The loading window is left to go by itself.
    const auto needsClosing = [&] { return Front() && Front()->IsOpen() && !isHome() && !Shown<GameLoadingWindow>(); };
    for (int closed = 0; closed < 100; ++closed) {
        WaitUntil("the home screen", [&] { return isSettled() || needsClosing(); });
        if (isSettled())
            return;
        CloseFrontWindow();
    }
    throw Error("{} doesn't close.", FrontWindow());
}

// Needs a window in front. Any button that can be tapped will do, but one called "Close" takes
// precedence wherever it comes in the list.
void GameTest::CloseFrontWindow() {
    const Handle<Window> window = Front();
    Handle<Object> way;
    WaitUntil("a way out of " + FrontWindow(), [&] {
        // The window may go, or be covered by another, while this waits. Then there is no button
        // to tap, and the caller looks afresh at what is in front.
        if (window != Front())
            return true;
        for (const Handle<Button>& button : window->Owner().GetAllInChildren<Button>())
            if (CanTap(button->Owner()) && (!way || button->Owner().Name() == "Close"))
                way = button->Owner();
        return static_cast<bool>(way);
    });
    if (way)
        Tap(way);
    StepSeconds(0.5f);
}

void GameTest::TapLevel(int level) {
    Map::Map& map = *Game().MapService().LoadedMap();
    map.FlashToLevel(level);
    // Lets the map's move take effect before the level's position is converted to a screen point.
    StepFrames();
    engine::test::Tap(map.MapCamera().WorldToScreenPoint(map.GetLevelPosition(level)));
}

void GameTest::EnterLevel(int level) {
    TapLevel(level);
    TapPlay();
    WaitForBoard();
}

void GameTest::TapPlay() {
    WaitForWindow("LevelWindow");
    Tap(Find("PlaySmall") ? "PlaySmall" : "Play");
}

void GameTest::WaitForBoard() {
    WaitUntil("the board", [] { return Game().IsPlaying() && !Shown<GameLoadingWindow>(); });
    // A tutorial keeps the board from its normal state, so the prompt's own length is the limit.
    static_cast<void>(StepUntil([] { return Game().IsNormalGameState(); }, 5));
}

void GameTest::WinLevel() {
    Eliminate::instance().TriggerGameWin();
}

void GameTest::LoseLevel() {
    Eliminate::instance().TriggerGameLose();
}

void GameTest::CollectTargets() {
    std::vector<EliminateModule::EliminateItemType> kinds;
    std::vector<Sprite> icons;
    std::vector<int> counts;
    Eliminate::instance().GetCurrentTargetInfo(kinds, icons, counts);
    // The three lists run in parallel. The change is relative: a target with 12 left is changed by
    // -12 and ends at 0.
    for (std::size_t target = 0; target < kinds.size(); ++target)
        Eliminate::instance().Manager()->FreshTarget(kinds[target], -counts[target], false);
}

// Asks the event system what a click at the object's centre would hit. That must be the object or
// something that contains it; an overlay on top is neither, so the answer is no. A disabled
// control is refused too, while a click handler that is no Control is accepted.
bool GameTest::CanTap(Handle<Object> object) {
    if (!object || !object->IsActive())
        return false;
    const Handle<Object> target = Global<EventSystem>().ClickTargetAt(Canvas::ScreenCenterOf(*object));
    if (!target || !object->IsInside(*target))
        return false;
    const Handle<Control> control = target->Get<Control>();
    return !control || control->TakesInput();
}

// The object must not be null, as its path is read for the message before the wait begins.
void GameTest::Tap(Handle<Object> object) {
    WaitUntil(object->Path() + " to take a tap", [&] { return CanTap(object); });
    engine::test::Tap(Canvas::ScreenCenterOf(*object));
}

void GameTest::Tap(std::string_view name) {
    // Looks the name up anew on each try, so the object need not exist yet when the wait starts.
    WaitUntil(std::string(name) + " to take a tap", [&] { return CanTap(Find(name)); });
    Tap(Find(name));
}

int GameTest::Coins() {
    return Game().KnapsackService().GetItemCount(KnapItemType::Coin);
}

int GameTest::Lives() {
    return Game().PlayerLifeService().Life();
}

Handle<Object> GameTest::Find(std::string_view name) {
    std::vector<Handle<Object>> places = Global<Scene>().Roots();
    // The window container goes first, so that a button in a window is found before one of the
    // same name elsewhere in the scene.
    places.insert(places.begin(), Game().WindowService().WindowContainer()->Owner());
    for (const Handle<Object>& place : places)
        if (const Handle<Object> found = FindActive(*place, name))
            return found;
    return nullptr;
}

std::string GameTest::TextOf(std::string_view name) {
    const Handle<Object> object = Find(name);
    // Throws at once instead of waiting, so wait for the object or its window first.
    if (!object)
        throw Error("Nothing on the screen is called {}.", name);
    return object->GetInChildren<Text>()->GetText();
}

std::string GameTest::FrontWindow() {
    const Window* window = Front().Get();
    // Dereferencing inside typeid yields the window's actual class instead of the base class.
    return window ? TypeName(typeid(*window)) : std::string();
}

ScriptedHost::Texts GameTest::RewardsShown() {
    ScriptedHost::Texts cells;
    for (const auto& cell : WaitFor<RewardGetCommonWindow>()->Owner().GetAllInChildren<KnapsackItemView>())
        cells.push_back(Format("{} {}", cell->Owner().FindDescendant("Icon")->Get<Image>()->GetSprite().Name(),
                               cell->Owner().GetInChildren<Text>()->GetText()));
    return cells;
}

void GameTest::ExpectTextsFit() {
    // Shrinking takes up the slack of a long word in one language. A text that loses more than 30 % of its font size
    // has outgrown its field: beside its neighbours it reads as fine print, and wants shorter words or a wider field.
    constexpr float SMALLEST_SHARE_OF_ITS_SIZE = 0.7f;
    for (const Handle<Object>& root : Global<Scene>().Roots()) {
        for (const Handle<Text>& text : root->GetAllInChildren<Text>()) {
            if (!text->IsRunning())
                continue;
            const std::string where = text->Owner().Path() + ": " + text->GetText();
            // These are expectations, not assertions, so one run reports all the texts that fail,
            // each with its path and wording.
            EXPECT_TRUE(text->Layout().Fits()) << where;
            // Shrinkage is the share of the font size that is left: a text of size 40 shown at 30
            // has 0.75 and passes, at 26 it has 0.65 and fails.
            EXPECT_GE(text->Layout().Shrinkage(), SMALLEST_SHARE_OF_ITS_SIZE) << where;
            EXPECT_TRUE(TextLayout::CanShow(text->GetText())) << where;
        }
    }
}

void GameTest::WaitForWindow(const std::string& name, float seconds) {
    // Comparing the name first also guards the call after it: with no window in front the name is
    // empty, and Front() is not dereferenced.
    WaitUntil(name, [&] { return FrontWindow() == name && Front()->IsOpen(); }, seconds);
}

void GameTest::WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    // The screenshot is taken only on a timeout, while what blocked the test is still on the
    // screen.
    if (!StepUntil(condition, seconds))
        throw Error("Waited {} s in vain for {}; the front window is \"{}\". See {}", seconds, what, FrontWindow(),
                    Screenshot("watchdog"));
}

} // namespace Tessel::Framework::MatchGame::test
