/*
 * Ends a level over bomb counters: one filtered item list serves the loss test, the revival and
 * the closing display.
 */
#include "board/play/lose/CountdownLoseHandler.h"

#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateConst.h"
#include "board/play/EliminateManager.h"
#include "board/rules/reactions/EliminateReact.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

namespace {

constexpr int REVIVE_MOVES = 5;
constexpr float EVENT_DELAY = 4;

bool IsOver(const ItemHandle& bomb) {
    return bomb->CountDownLife() <= 0;
}

} // namespace

ItemList CountdownLoseHandler::CountdownBombItems() const {
    ItemList bombs = manager.GetAllMatchItems();
    std::erase_if(bombs, [](const ItemHandle& item) { return !item->CountdownLifeOneRound(); });
    return bombs;
}

bool CountdownLoseHandler::IsLose() const {
    return std::ranges::any_of(CountdownBombItems(), IsOver);
}

// Raises each listed bomb, spent or not, so one at 0 goes to 5 and one at 3 goes to 8.
void CountdownLoseHandler::ContinueGame() {
    for (const auto& bomb : CountdownBombItems())
        bomb->SetCountDownLife(bomb->CountDownLife() + REVIVE_MOVES);
}

void CountdownLoseHandler::DisplayGameOver() {
    // Particles mark just the spent bombs, while the lose event is scheduled even if none is
    // spent.
    for (const auto& bomb : CountdownBombItems())
        if (IsOver(bomb))
            manager.Reactions().ShowBaseParticle(EliminateConst::COUNTDOWN_BOMB_END, bomb->Position());
    manager.StartDelayCallLoseEvent(LoseType(), EVENT_DELAY);
}

} // namespace EliminateModule
