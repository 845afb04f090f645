#pragma once

#include "board/model/level/EliminateEnums.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Object;
} // namespace engine

// A player's gestures on the running board, as real touch input. Each steps the frames that it takes, and no more.
namespace EliminateModule::test {

engine::Vec2 ScreenPointOf(GridPlace place);
void TapCell(GridPlace place);
void DoubleTapCell(GridPlace place);
// Drags towards a neighbour.
void DragCell(GridPlace from, GridPlace to);
// The middle of an object of the HUD or the overlay.
void TapObject(const engine::Object& object);
// Wherever its button is now.
void TapBooster(PropType booster);

// What is wrong with a board at rest, one thing to a line: a hole that could be filled, a standing match, a piece
// away from its cell, or counts that disagree with the cells. Empty when all is well.
std::string FindFaultsOfBoard();

} // namespace EliminateModule::test
