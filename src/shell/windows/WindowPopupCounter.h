// Counts how often each window class has popped up today, so that windows that open by themselves can hold back.
#pragma once

#include "engine/core/Fields.h"
#include "shell/windows/WindowName.h"

#include <cstdint>
#include <string>

namespace Tessel::Framework::MatchGame {

template <class T>
class PresistentObject;

class WindowPopupCounter {
public:
    static constexpr const char* PopupTimesKey = "PopupTimesToday";

    struct WindowPopupCounterInfo {
        int count = 0;
        std::int64_t lastPopupTicks = 0;

        void Describe(engine::Fields& f);
        engine::Json ToJson() const;
    };

    template <class TWindow>
    int GetPopupCountToday() const {
        return CountToday(GetWindowName<TWindow>());
    }
    template <class TWindow>
    void AddPopupCount(int times) const {
        Add(GetWindowName<TWindow>(), times);
    }
    // The save key.
    template <class TWindow>
    static std::string GetWindowName() {
        return "Tessel.Framework.MatchGame." + WindowName<TWindow>() + PopupTimesKey;
    }

private:
    static PresistentObject<WindowPopupCounterInfo>& GetPO(const std::string& key);
    static int CountToday(const std::string& key);
    static void Add(const std::string& key, int times);
};

} // namespace Tessel::Framework::MatchGame
