// A queue of windows that load in the background. Once a frame it answers those that have loaded or failed, in the
// order in which they were asked for.
#pragma once

#include "engine/mvvm/ViewLocator.h"
#include "shell/windows/WindowName.h"

#include <vector>

namespace Tessel::Framework::MatchGame {

class GameWindowLoader : public engine::Component {
public:
    using Callback = std::function<void(engine::Handle<engine::Window> window, bool succeeded)>;

    // The locator must outlive the loader.
    void SetWindowManager(engine::ViewLocator& locator, engine::Handle<engine::WindowContainer> manager) {
        viewLocator = &locator;
        windowManager = manager;
    }

    template <class T>
    void LoadWindowAsync(Callback onLoadCompleted) {
        if (!viewLocator)
            throw engine::Error("The window loader has no locator.");
        queue.push_back(
            {viewLocator->LoadWindowAsync<engine::Window>(WindowName<T>(), windowManager), std::move(onLoadCompleted)});
    }

private:
    struct WindowLoadInfo {
        engine::ProgressTask<engine::Handle<engine::Window>> task;
        Callback onLoadCompleted;
    };

    void OnFrame(float dt) override;

    engine::ViewLocator* viewLocator = nullptr;
    engine::Handle<engine::WindowContainer> windowManager;
    std::vector<WindowLoadInfo> queue;
};

} // namespace Tessel::Framework::MatchGame
