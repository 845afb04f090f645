#include "engine/scene/Routine.h"

namespace engine {

// The awaited routine is resumed from here instead of being jumped to: a jump is only free of stack where the compiler
// makes it a tail call, and a loop over routines that never wait would overflow an unoptimised build.
bool Routine::await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    frame.resume();
    return !frame.done();
}

void Routine::await_resume() const {
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

Routine Frames(int count) {
    for (int i = 0; i < count; ++i)
        co_await NextFrame();
}

} // namespace engine
