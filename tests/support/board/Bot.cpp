/*
 * Plays the loaded level to an outcome with a player's gestures. Each turn waits until the board
 * is at rest and open to input, then follows the tutorial if there is one, or picks a move by its
 * worth, blurred by carelessness. Progress is measured by the driver's count of used moves: a
 * change restarts the patience clock and forgets the refused moves. So a chosen move that uses
 * nothing up isn't tried again at once, and a board that makes no progress ends as stuck.
 */
#include "support/board/Bot.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/tutorial/EliminateTutoral.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/board/BoardInput.h"

#include <algorithm>

namespace EliminateModule::test {

using namespace engine;
using namespace engine::test;

namespace {

constexpr float PATIENCE = 60;
// Between the HUD and the board, where there is nothing to press.
constexpr Vec2 EMPTY_SPOT{540, 1420};
// The most careless bot overlooks this share of the moves on the board, and judges this share of its turns by looks.
constexpr float MOST_OVERLOOKED = 0.7f, MOST_BY_LOOKS = 0.5f;

EliminateManager& Driver() {
    return *Eliminate::instance().Manager();
}

} // namespace

Outcome Bot::Play() {
    movesUsed = -1;
    std::optional<Outcome> outcome;
    while (!outcome)
        outcome = PlayOneMove();
    return *outcome;
}

std::optional<Outcome> Bot::PlayOneMove() {
    if (const auto outcome = WaitForTurn())
        return outcome;
    if (onTurn)
        onTurn();
    if (Driver().ShouldTutoral())
        FollowTutoral();
    else
        MakeBestMove();
    return std::nullopt;
}

std::optional<Outcome> Bot::WaitForTurn() {
    EliminateManager& driver = Driver();
    for (;;) {
        StepFrames();
        if (!driver.IsGameShowing())
            return Outcome::Closed;
        // Play sets `movesUsed` to -1, so the first count, such as 0, already differs and starts
        // the clock afresh for this level.
        if (std::exchange(movesUsed, driver.GetInteractionUsedCount()) != driver.GetInteractionUsedCount()) {
            lastProgressTime = Time::Now();
            refused.clear();
        }
        if (Time::Now() - lastProgressTime > PATIENCE)
            return Outcome::Stuck;
        if (driver.IsWinBonusEnd())
            return Outcome::Won;
        if (driver.IsInWinState()) {
            if (skipsBonus)
                Tap(EMPTY_SPOT);
        } else if (driver.IsAtRest()) {
            if (driver.IsGameLose())
                return Outcome::Lost;
            if (driver.Interaction().IsOpen())
                return std::nullopt;
        }
    }
}

void Bot::FollowTutoral() {
    // A step takes a frame to appear.
    StepFrames(2);
    const PropType booster = Driver().Tutoral().CurrentWave()->uiProp;
    const GridList cells = Driver().Tutoral().InteractGrids();
    // The pressed booster button has to be asked about before the number of cells: its target
    // takes a single tap, while a lone cell is otherwise double-tapped.
    if (booster != PropType::None)
        TapBooster(booster);
    else if (cells.empty())
        Tap(EMPTY_SPOT);
    else if (Driver().GamingUI().IsFunctionButtonClicked())
        TapCell(cells[0]->Place());
    else if (cells.size() == 1)
        DoubleTapCell(cells[0]->Place());
    else
        DragCell(cells[0]->Place(), cells[1]->Place());
}

void Bot::MakeBestMove() {
    std::vector<Move> moves = FindMoves(Driver());
    std::erase_if(moves, [&](const Move& move) { return std::ranges::count(refused, move) > 0; });
    if (moves.empty()) {
        // The wind may yet change things.
        refused.clear();
        return StepSeconds(1);
    }
    // Worth is raised by a random share of up to `carelessness`: at 0.5 a move worth 10 lands
    // between 10 and 15 and can beat one worth 12. At 0 the order stays as it was.
    for (Move& move : moves)
        move.worth *= 1 + random.Range(0.0f, carelessness);
    float Move::* judged = &Move::worth;
    // This is 0 up to the default carelessness and 1 at full carelessness. At 0.5 each move is
    // overlooked with a chance of 0.35, and about a quarter of the turns go by looks. At 0 nothing
    // is drawn from `glance`.
    const float newness = std::clamp((carelessness - DEFAULT_CARELESSNESS) / (1 - DEFAULT_CARELESSNESS), 0.0f, 1.0f);
    if (newness > 0) {
        std::vector<Move> seen;
        for (const Move& move : moves)
            if (glance.Range(0.0f, 1.0f) >= newness * MOST_OVERLOOKED)
                seen.push_back(move);
        // Seeing nothing, it looks at the whole board.
        if (!seen.empty())
            moves = std::move(seen);
        if (glance.Range(0.0f, 1.0f) < newness * MOST_BY_LOOKS)
            judged = &Move::looks;
    }
    // The move is noted as refused before it is made. If it raises the used count, WaitForTurn
    // clears the list; if not, it stays out of the next choice.
    const Move best = refused.emplace_back(std::ranges::max(moves, {}, judged));
    if (best.from == best.to)
        DoubleTapCell(best.from);
    else
        DragCell(best.from, best.to);
}

} // namespace EliminateModule::test
