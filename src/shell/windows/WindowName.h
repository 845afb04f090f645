// A window's template and its save keys are named after its class.
#pragma once

#include <string>
#include <typeinfo>

namespace Tessel::Framework::MatchGame {

// The name of a class without its namespaces.
std::string SimpleName(const std::type_info& type);

template <class TWindow>
std::string WindowName() {
    return SimpleName(typeid(TWindow));
}

} // namespace Tessel::Framework::MatchGame
