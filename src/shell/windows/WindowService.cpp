/*
 * Holds the steps of opening that don't depend on the window's class. The view-model is set before
 * Create, so it is in place when Create runs.
 */
#include "shell/windows/WindowService.h"

#include "engine/core/Log.h"

namespace Tessel::Framework::MatchGame {

void WindowService::Prepare(engine::Window& window, ViewModel viewModel, const engine::Bundle& bundle) {
    if (viewModel)
        window.SetDataContext(std::move(viewModel));
    window.Create(bundle);
}

void WindowService::ReportFailure(const std::string& reason) {
    engine::Log::Error("{}", reason);
}

} // namespace Tessel::Framework::MatchGame
