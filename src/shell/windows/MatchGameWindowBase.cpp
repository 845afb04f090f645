/*
 * Releases the window's template after the base class has dismissed it; the exchange empties the
 * field, so a second call releases nothing.
 */
#include "shell/windows/MatchGameWindowBase.h"

#include "shell/GameStart.h"
#include "shell/resources/ResourcesService.h"

namespace Tessel::Framework::MatchGame {

void MatchGameWindowBase::DoDismiss() {
    Window::DoDismiss();
    if (assetRequest)
        GameStart::Instance().ResourcesService().Release(std::exchange(assetRequest, {}));
}

} // namespace Tessel::Framework::MatchGame
