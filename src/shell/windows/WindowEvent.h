// How a view-model tells that its window was hidden.
#pragma once

#include "engine/core/Event.h"
#include "engine/mvvm/ViewModelBase.h"

namespace Tessel::Framework::MatchGame {

using WindowEvent = engine::Event<engine::ViewModelBase*>;

} // namespace Tessel::Framework::MatchGame
