// SOAK_INPUTS random taps, drags and back keys in all, in sittings that each have a seed and a save of their own.
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "soak/SoakTest.h"
#include "support/board/BoardInput.h"
#include "support/board/MoveFinder.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
namespace board = EliminateModule::test;

constexpr int InputsPerSitting = 4000;
// 0 is an empty save.
constexpr int PlayerLevels[] = {26, 0, 12, 47, 4, 100, 18, 63, 7, 36, 81};

class Monkey : public SoakTest, public testing::WithParamInterface<int> {
protected:
    void SendInput() {
        const int roll = random.Range(0, 100);
        if (roll < 2)
            PressKey(Key::Back);
        else if (roll < 10)
            TapAButton();
        else if (roll < 20)
            Drag(Anywhere(), Anywhere(), random.Range(1, 5));
        else if (roll < 45)
            Swipe();
        else
            engine::test::Tap(Chance(15) ? lastSpot : Anywhere());
    }

    void LetTimePass() {
        StepFrames(Chance(2) ? random.Range(0, 90) : random.Range(0, 2));
        if (Application::Current().IsQuitRequested() || random.Range(0, 2000) == 0)
            ComeBackAfter(TimeSpan::FromHours(random.Range(0, 40)));
        else if (random.Range(0, 1000) == 0)
            Clock::Set(Clock::Now().AddMinutes(random.Range(0, 24 * 60)));
    }

private:
    Vec2 Anywhere() { return lastSpot = {random.Range(0.f, 1080.f), random.Range(0.f, 1920.f)}; }

    // Whether or not it is covered, or still on its way in.
    void TapAButton() {
        const auto buttons = RunningButtons();
        lastSpot = buttons.empty() ? Anywhere() : Canvas::ScreenCenterOf(OneOf(buttons)->Owner());
        engine::test::Tap(lastSpot);
    }

    // Blind luck would hardly ever win a level, so a board at rest gets its best move.
    void Swipe() {
        const auto driver = Eliminate::instance().Manager();
        if (IsOnBoard() && driver->IsGameShowing() && driver->IsAtRest()) {
            if (const auto moves = board::FindMoves(*driver); !moves.empty()) {
                const board::Move best = std::ranges::max(moves, {}, &board::Move::worth);
                return best.from == best.to ? board::DoubleTapCell(best.from) : board::DragCell(best.from, best.to);
            }
        }
        const Vec2 from = Anywhere();
        Drag(from, from + 120.f * OneOf(std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}));
    }

    Vec2 lastSpot{0, 0};
};

TEST_P(Monkey, LeavesAGameThatCanBePlayed) {
    Seed(GetParam());
    systemLanguage = OneOf(GAME_LANGUAGES);
    startTime = startTime.AddMinutes(random.Range(0, 7 * 24 * 60));
    if (const int level = PlayerLevels[GetParam() % std::size(PlayerLevels)]; level == 0) {
        Launch();
    } else {
        LaunchAtLevel(level);
        Game().KnapsackService().SetItemCount(KnapItemType::Coin, OneOf(std::array{0, 900, 50'000}));
    }

    for (int input = 0; input < InputsPerSitting; ++input) {
        SendInput();
        LetTimePass();
        ASSERT_FALSE(HasFailure()) << "at input " << input << "; see " << Screenshot(Format("monkey-{}", seed));
        ASSERT_GE(Coins(), 0);
    }
    Screenshot("monkey", 108); // so that drawing comes under the sanitizers too

    // The level that the monkey left, and then one from its start.
    PlayUntil([&] { return wins + losses == 2; });
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(0, SoakSize("SOAK_INPUTS", 1'000'000) / InputsPerSitting));

} // namespace
} // namespace Tessel::Framework::MatchGame::test
