#pragma once

#include "engine/core/Event.h"
#include "engine/mvvm/Executor.h"

#include <optional>
#include <string>

namespace engine {

// Work that ends on some later frame with a result or an error, and says how far it has got. Copies are the same
// task: the worker keeps one to report through, and anyone else may keep one to watch.
template <class T>
class ProgressTask {
public:
    // Runs a routine that takes the task by value, before any other arguments, and ends it. What the routine throws
    // fails the task.
    template <class... Params, class... Args>
    static ProgressTask Start(Routine (*work)(ProgressTask, Params...), Args&&... args) {
        ProgressTask task;
        Executor::Run(Supervise(task, work(task, std::forward<Args>(args)...)));
        return task;
    }

    bool IsDone() const { return state->done; }
    // From 0 to 1.
    float Progress() const { return state->progress; }
    // Empty until the task has succeeded.
    const T& Result() const { return state->result; }
    const std::optional<std::string>& Failure() const { return state->failure; }

    // Calls back when the task ends either way, or at once when it has.
    void WhenDone(std::function<void(const ProgressTask&)> callback) const {
        if (IsDone())
            callback(*this);
        else
            state->callbacks.push_back(std::move(callback));
    }

    void SetProgress(float value) const { state->progress = value; }
    // Only the first ending counts.
    void Succeed(T result) const {
        if (IsDone())
            return;
        state->result = std::move(result);
        state->progress = 1;
        End();
    }
    void Fail(std::string message) const {
        if (IsDone())
            return;
        state->failure = std::move(message);
        End();
    }

private:
    struct State {
        bool done = false;
        float progress = 0;
        T result{};
        std::optional<std::string> failure;
        std::vector<std::function<void(const ProgressTask&)>> callbacks;
    };

    static Routine Supervise(ProgressTask task, Routine work) {
        try {
            co_await work;
        } catch (const std::exception& error) {
            if (task.IsDone())
                throw;
            task.Fail(error.what());
        }
    }

    void End() const {
        state->done = true;
        for (const auto& callback : std::exchange(state->callbacks, {}))
            callback(*this);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace engine
