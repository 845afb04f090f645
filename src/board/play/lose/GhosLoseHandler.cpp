/*
 * Counts a ghost that reports its mission accomplished as a loss, and destroys the ghosts to let
 * play go on.
 */
#include "board/play/lose/GhosLoseHandler.h"

#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float EVENT_DELAY = 2;

} // namespace

bool GhosLoseHandler::IsLose() const {
    return std::ranges::any_of(manager.GetGhosts(),
                               [](const ItemHandle& ghost) { return ghost->MissionAccomplished(); });
}

void GhosLoseHandler::ContinueGame() {
    // Ghosts still short of the top go too, not just the one that ended the level.
    for (const auto& ghost : manager.GetGhosts())
        ghost->NormalDestroy(false, EliminateItemType::None);
}

void GhosLoseHandler::DisplayGameOver() {
    manager.StartDelayCallLoseEvent(LoseType(), EVENT_DELAY);
}

} // namespace EliminateModule
