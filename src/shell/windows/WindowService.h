// Opens windows by class. A window that exists, shown or hidden, is used again with the new view-model; any other is
// made from the template that is named after its class.
#pragma once

#include "engine/mvvm/ViewLocator.h"
#include "shell/AssetsDataPathPrefix.h"
#include "shell/windows/MatchGameWindowBase.h"
#include "shell/windows/WindowName.h"

#include <memory>

namespace Tessel::Framework::MatchGame {

class WindowService {
public:
    using ViewModel = std::shared_ptr<engine::ViewModelBase>;
    template <class TWindow>
    using OpenCallback = std::function<void(engine::Handle<TWindow> window, bool succeeded)>;

    WindowService() : windowContainer(engine::WindowContainer::Create("UIRoot")) {}

    void SetUIViewLocator(std::unique_ptr<engine::ViewLocator> locator) { uiViewLocator = std::move(locator); }
    engine::Handle<engine::WindowContainer> WindowContainer() const { return windowContainer; }

    // Shows the window. Without a view-model an existing window keeps its own. `ff` is the template's sub-folder, with
    // its slash. Throws when there is no template.
    template <class TWindow>
    engine::Handle<TWindow> OpenWindow(ViewModel viewModel, const engine::Bundle& bundle = {}, bool newInstance = false,
                                       const std::string& ff = {}) {
        engine::Handle<TWindow> window = newInstance ? nullptr : FindWindow<TWindow>();
        if (!window)
            window = uiViewLocator->LoadWindow<TWindow>(PathOf<TWindow>(ff), windowContainer);
        Prepare(*window, std::move(viewModel), bundle);
        window->Show();
        return window;
    }

    // Leaves the showing to the callback. An existing window is answered at once, but only if a view-model is given.
    template <class TWindow>
    void OpenWindowAsync(ViewModel viewModel, std::type_identity_t<OpenCallback<TWindow>> onCompleted,
                         const engine::Bundle& bundle = {}, bool newInstance = false, const std::string& ff = {}) {
        const auto finish = [viewModel, bundle, onCompleted](engine::Handle<TWindow> window) {
            if (window)
                Prepare(*window, viewModel, bundle);
            if (onCompleted)
                onCompleted(window, static_cast<bool>(window));
        };
        if (const engine::Handle<TWindow> existing = newInstance ? nullptr : FindWindow<TWindow>(); !existing) {
            uiViewLocator->LoadWindowAsync<TWindow>(PathOf<TWindow>(ff), windowContainer)
                .WhenDone([finish](const auto& load) {
                    if (load.Failure())
                        ReportFailure(*load.Failure());
                    finish(load.Result());
                });
        } else if (viewModel) {
            finish(existing);
        }
    }

    // Shown or hidden; one that is being dismissed doesn't count.
    template <class TWindow>
    engine::Handle<TWindow> FindWindow() const {
        return windowContainer ? windowContainer->Find<TWindow>() : nullptr;
    }

private:
    template <class TWindow>
    static std::string PathOf(const std::string& subFolder) {
        return AssetsDataPathPrefix::TemplatePath(AssetsDataPathPrefix::Window, subFolder + WindowName<TWindow>());
    }
    static void Prepare(engine::Window& window, ViewModel viewModel, const engine::Bundle& bundle);
    static void ReportFailure(const std::string& reason);

    std::unique_ptr<engine::ViewLocator> uiViewLocator;
    engine::Handle<engine::WindowContainer> windowContainer;
};

} // namespace Tessel::Framework::MatchGame
