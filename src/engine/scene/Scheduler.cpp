#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineRun& Scheduler::Add(Routine routine) {
    Entry& entry = *entries.emplace_back(std::make_unique<Entry>(std::move(routine)));
    entry.routine.frame.promise().run = &entry;
    entry.innermost = entry.routine.frame;
    entry.lastFrame = Time::Frame();
    return entry;
}

void Scheduler::Resume(RoutineRun& run) {
    // A routine that ends hands `innermost` to its caller, which goes on in the same step.
    for (bool ended = true; ended && run.innermost && run.IsAlive();) {
        const std::coroutine_handle<> frame = run.innermost;
        frame.resume();
        ended = frame.done();
    }
    if (!run.innermost) {
        run.Stop();
        LogExceptions([&] { static_cast<Entry&>(run).routine.await_resume(); });
    }
}

void Scheduler::Step(float dt) {
    const std::int64_t frame = Time::Frame();
    for (std::size_t i = 0; i < entries.size(); ++i) { // Grows while it is walked.
        Entry& entry = *entries[i];
        if (!entry.IsAlive() || entry.lastFrame == frame)
            continue;
        entry.lastFrame = frame;
        entry.secondsLeft -= dt;
        if (!(entry.secondsLeft > 0))
            Resume(entry);
    }
}

void Scheduler::Sweep() {
    // Set aside first: freeing a frame runs the destructors of its locals, which may start routines.
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries)
        if (!entry->IsAlive())
            ended.push_back(std::move(entry));
    std::erase(entries, nullptr);
}

} // namespace engine
