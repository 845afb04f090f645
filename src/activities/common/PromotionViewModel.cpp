/*
 * Provides the text lookup and the one-time callback that the derived view-models share.
 */
#include "activities/common/PromotionViewModel.h"

#include "shell/language/ViewModuleExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

std::string PromotionViewModel::LocalText(int id) {
    return ViewModuleExtension::GetLocalText(id);
}

void PromotionViewModel::RunOnce(Action& callback) {
    // The callback is emptied before it runs, so it may store a new one or lead back here without
    // running twice.
    if (const Action once = std::exchange(callback, nullptr))
        once();
}

} // namespace Tessel::Framework::MatchGame
