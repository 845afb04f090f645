// The windows scroll a texture just as the board does.
#pragma once

#include "board/presentation/effects/UVMove.h"

namespace Tessel::Framework::MatchGame {

using EliminateModule::UVMove;

} // namespace Tessel::Framework::MatchGame
