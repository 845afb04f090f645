/*
 * Suspends a routine once per frame while time remains: at 0.02 seconds a frame, a delay of 0.05
 * takes three suspensions.
 */
#include "board/model/BoardRoutines.h"

#include "engine/core/Time.h"

namespace EliminateModule {

engine::Routine Wait(float delay) {
    while (delay > 0) {
        delay -= engine::Time::Delta();
        co_await engine::NextFrame();
    }
}

engine::Routine WaitBusy(float delay, bool* busyFlag) {
    while (delay > 0) {
        delay -= engine::Time::Delta();
        *busyFlag = true;
        co_await engine::NextFrame();
    }
}

} // namespace EliminateModule
