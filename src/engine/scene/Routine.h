#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// The state of one started routine, together with the routines that it is waiting for.
class RoutineRun : public Tracked {
public:
    // A routine that is stopped from inside runs on to its next wait.
    void Stop() { Retire(); }

    std::coroutine_handle<> innermost;
    float secondsLeft = 0;
};

// True while the routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run) : run(run) {}

    explicit operator bool() const { return static_cast<bool>(run); }
    // Harmless on an empty or ended routine.
    void Stop() const {
        if (run)
            run->Stop();
    }

private:
    Handle<RoutineRun> run;
};

// Work that is spread over frames: a coroutine that may `co_await` `NextFrame()`, `Seconds(s)` or another routine. It
// does nothing until it is given to `Component::StartRoutine` or awaited; then its first step runs at once.
//
// Take arguments by value, and never make a capturing lambda a routine: references and captures don't survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            run->innermost = caller;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    bool await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Waits for this much game time, and for one frame at least.
struct [[nodiscard]] Seconds {
    explicit Seconds(float seconds) : seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const {
        frame.promise().run->innermost = frame;
        frame.promise().run->secondsLeft = seconds;
    }
    void await_resume() const {}

    float seconds;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

// Waits for that many frames; not at all for 0.
Routine Frames(int count);

} // namespace engine
