/*
 * Drives a transition as one routine, a step per frame. The processor must be set before OnShow,
 * because Load uses it at once, and it is released in OnHide.
 */
#include "shell/loading/GameLoadingViewModel.h"

#include "engine/core/Time.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void GameLoadingViewModel::OnShow() {
    loading.Stop();
    loading = StartRoutine(Load());
}

void GameLoadingViewModel::OnHide() {
    loading.Stop();
    processor.reset();
}

Routine GameLoadingViewModel::Load() {
    Process = 0;
    processor->OnEnter();

    while (BgAlhpa < 1) {
        BgAlhpa = std::min(1.f, BgAlhpa + speed * Time::Delta());
        co_await NextFrame();
    }
    // Leaves one frame at full opacity before the processor starts its work.
    co_await NextFrame();

    processor->Start();
    while (!processor->IsDone()) {
        Process = processor->Process();
        co_await NextFrame();
    }
    Process = 1;

    while (BgAlhpa > 0) {
        BgAlhpa = BgAlhpa - speed * Time::Delta();
        co_await NextFrame();
    }
    co_await NextFrame();

    // Must precede the request to hide, since OnHide destroys the processor.
    processor->OnExit();
    HideRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
