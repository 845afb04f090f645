/*
 * Counts frames and, once more than `f_UpdateInterval` seconds of steady-clock time have passed,
 * writes the average over that span and begins a new one.
 */
#include "board/presentation/scenes/ShowFPS.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(ShowFPS);

void ShowFPS::Describe(Fields& f) {
    f("f_UpdateInterval", f_UpdateInterval);
}

void ShowFPS::OnFrame(float) {
    ++frames;
    const auto now = std::chrono::steady_clock::now();
    const float elapsed = std::chrono::duration<float>(now - lastMeasurement).count();
    if (elapsed <= f_UpdateInterval)
        return;
    // The count returns to zero as it is read: 30 frames in 0.6 s give "FPS:50.00".
    Owner().Get<Text>()->SetText(Format("FPS:{:.2f}", static_cast<float>(std::exchange(frames, 0)) / elapsed));
    lastMeasurement = now;
}

} // namespace EliminateModule
