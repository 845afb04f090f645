// A window's template and its save keys are named after its class.
#pragma once

#include "engine/core/TypeName.h"

namespace Tessel::Framework::MatchGame {

template <class TWindow>
std::string WindowName() {
    return engine::TypeName(typeid(TWindow));
}

} // namespace Tessel::Framework::MatchGame
