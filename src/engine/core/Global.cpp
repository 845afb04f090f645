#include "engine/core/Global.h"

#include <vector>

namespace engine {

namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

} // namespace

void detail::AtGlobalsEnd(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void DestroyGlobals() {
    // A destructor may bring another global back to life, which then goes next.
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

} // namespace engine
