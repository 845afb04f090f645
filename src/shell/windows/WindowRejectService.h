// Knows which windows may not open while certain others are visible.
#pragma once

#include "engine/mvvm/WindowContainer.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace Tessel::Framework::MatchGame {

class WindowRejectService {
public:
    explicit WindowRejectService(engine::Handle<engine::WindowContainer> windowManager)
        : windowManager(windowManager) {}

    // The first may not open while the second is visible.
    void RegisterRejectWindow(std::type_index registerWindowType, std::type_index registerdWindowType) {
        rejectWindowMap.emplace(registerWindowType, registerdWindowType);
    }
    template <class TWindow, class TBlocker>
    void RegisterRejectWindow() {
        RegisterRejectWindow(typeid(TWindow), typeid(TBlocker));
    }

    // Classes are compared exactly.
    template <class TWindow>
    bool ExistRejectWindowOpening() const {
        const auto [first, last] = rejectWindowMap.equal_range(typeid(TWindow));
        for (const auto& handle : windowManager->VisibleWindows()) {
            const engine::Window& visible = *handle;
            if (std::any_of(first, last, [&](const auto& rule) { return rule.second == typeid(visible); }))
                return true;
        }
        return false;
    }

private:
    engine::Handle<engine::WindowContainer> windowManager;
    std::multimap<std::type_index, std::type_index> rejectWindowMap;
};

} // namespace Tessel::Framework::MatchGame
