/*
 * Plays the whole game through its screens on behalf of the soak tests. PlayUntil repeats
 * TakeAStep, which looks at what is in front and then answers the host, plays the board, heads for
 * the newest level or taps a button. PlayBoard adds each finished level to wins or losses, and
 * PlayUntil tells progress from a stall by their sum. The pauses and the bot's seeds come from
 * random, which Seed sets.
 */
#include "soak/SoakTest.h"

#include "app/host/DesktopHost.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "screens/map/Map.h"
#include "screens/map/MapService.h"
#include "support/board/Bot.h"

#include <cstdlib>

namespace Tessel::Framework::MatchGame::test {

using namespace engine;
using EliminateModule::test::Bot;
using EliminateModule::test::Outcome;

namespace {

// A step takes at least half a second, so this is minutes of tapping without getting to play.
constexpr int MostStepsBetweenPlays = 600;
constexpr Vec2 BesideTheHud{540, 1420};
// The buttons that lead towards a level, or else out of a window, with the better ones first.
constexpr std::string_view WaysOn[] = {"Play", "PlaySmall", "Continue", "Claim", "Close"};

} // namespace

int SoakSize(const char* variable, int fullSize) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : fullSize;
}

SoakTest::SoakTest() {
    otherHost = std::make_shared<DesktopHost>();
}

void SoakTest::Seed(int number) {
    seed = number;
    // The stream takes the complement, so it doesn't run in step with one made from seed itself.
    // Raising seed alone, as the campaign does, leaves this stream running on.
    random = RandomStream(~seed);
}

void SoakTest::ComeBackAfter(TimeSpan time) {
    otherHost = std::make_shared<DesktopHost>();
    Restart(time);
}

void SoakTest::PlayUntil(const std::function<bool()>& done) {
    // Calls done exactly once before each step, which conditions that count down rely on. A test
    // failure ends the loop without a throw, so callers check HasFailure themselves.
    for (int steps = 0; !done() && !HasFailure(); ++steps) {
        if (steps > MostStepsBetweenPlays)
            throw Error("No level can be reached from \"{}\". See {}", FrontWindow(),
                        Screenshot(Format("stall-{}", seed)));
        const int plays = wins + losses;
        TakeAStep();
        // The loop's increment follows, so after a play 600 more steps may pass without another
        // before the error.
        if (wins + losses > plays)
            steps = 0;
    }
}

std::vector<Handle<Button>> SoakTest::RunningButtons() {
    std::vector<Handle<Button>> buttons;
    const auto collect = [&](const auto& self, const Object& object) -> void {
        // An inactive object hides all that is below it. Covered buttons are still collected;
        // TapSomething sorts them out, and the monkey taps them too.
        if (!object.IsActive())
            return;
        if (const Handle<Button> button = object.Get<Button>())
            buttons.push_back(button);
        for (int i = 0; i < object.ChildCount(); ++i)
            self(self, object.Child(i));
    };
    for (const Handle<Object>& root : Global<Scene>().Roots())
        collect(collect, *root);
    return buttons;
}

bool SoakTest::IsOnBoard() {
    return Game().IsPlaying() && FrontWindow().empty() && !Game().IsBankViewActivated() && !Global<Scene>().IsHeld();
}

void SoakTest::TakeAStep() {
    const bool isAtHome =
        FrontWindow() == "MainMenuWindow" && Game().MainMeunInteractable() && !Game().IsBankViewActivated();
    // This comes first because isAtHome doesn't ask whether the scene is held.
    if (Global<Scene>().IsHeld())
        AnswerHost();
    else if (IsOnBoard())
        PlayBoard();
    else if (isAtHome && Chance(50))
        GoForNewestLevel();
    else
        TapSomething();
    StepSeconds(random.Range(0.5f, 1.0f));
}

void SoakTest::PlayBoard() {
    // Between two windows the board is bare for a moment, though its level is over.
    if (StepUntil([] { return !IsOnBoard(); }, 2))
        return;
    engine::test::Tap(BesideTheHud); // closes the board's menu, which the bot doesn't know
    Bot bot(random.Range(0, 1'000'000));
    bot.skipsBonus = Chance(50);
    const Outcome outcome = bot.Play();
    if (outcome == Outcome::Stuck)
        throw Error("Level {} stalls. See {}", Game().PlayingLevel(), Screenshot(Format("stall-{}", seed)));
    ++(outcome == Outcome::Won ? wins : losses);
    // Were the board still up at the next step, the same level would be played and counted again.
    WaitUntil("the level's result", [] { return !IsOnBoard(); });
}

// Watches most videos and buys half of what it asked for, but never agrees to leave.
void SoakTest::AnswerHost() {
    // Only a question has a Yes. One without a product, such as whether to leave, gets No.
    const bool isVideo = !Find("Panel/Yes");
    if (isVideo && Chance(80))
        return WaitUntil("the video's end", [] { return !Global<Scene>().IsHeld(); });
    Tap(Find("Stage/Product") && Chance(50) ? "Panel/Yes" : "Panel/No");
}

void SoakTest::GoForNewestLevel() {
    Map::Map& map = *Game().MapService().LoadedMap();
    constexpr Vec2 Middle{540, 960};
    for (int drags = 0; drags < 100 && FrontWindow() == "MainMenuWindow"; ++drags) {
        // Worked out anew each time, since a drag moves the map under the camera.
        const Vec2 button = map.MapCamera().WorldToScreenPoint(map.GetLevelPosition(Game().CurPlayerLevel()));
        if (std::abs(button.y - Middle.y) < 900 && !Global<EventSystem>().UIAt(button))
            return engine::test::Tap(button);
        // Brings the button towards the middle, also out from under the HUD. For one at y 2500 the
        // distance of 1540 is cut to 800, so the finger goes from 960 to 160.
        Drag(Middle, Middle - Vec2(0, std::clamp(button.y - Middle.y, -800.f, 800.f)), 30);
    }
}

void SoakTest::TapSomething() {
    std::vector<Handle<Button>> buttons = RunningButtons();
    std::erase_if(buttons, [](const Handle<Button>& button) { return !CanTap(button->Owner()); });
    if (buttons.empty())
        return;
    Handle<Button> choice = OneOf(buttons);
    // Buttons rank by their place in WaysOn, with unlisted names last. On a tie the random choice
    // wins, as false sorts before true, so with no listed button in sight it stands.
    if (Chance(60))
        choice = std::ranges::min(buttons, {}, [&](const Handle<Button>& button) {
            return std::pair(std::ranges::find(WaysOn, button->Owner().Name()), button != choice);
        });
    // Counted before the tap, which may change the window in front.
    ++tapsByWindow[Game().IsBankViewActivated() ? "BankView" : FrontWindow()];
    Tap(choice->Owner());
}

} // namespace Tessel::Framework::MatchGame::test
