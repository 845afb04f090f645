/*
 * Runs one load task after a delay and reports its outcome to the registered callbacks. Start
 * launches RunAfter, whose shared pointer keeps the request alive while it waits, and Run then
 * stores a result or an exception.
 */
#include "shell/resources/ResourceAysncAdpter.h"

#include "shell/tools/SingletonMgr.h"

namespace EliminateModule {

namespace {

// Empties the list, so that callbacks which hold the request don't keep it alive.
template <class Callback, class... Args>
void CallOnce(std::vector<Callback>& callbacks, const Args&... args) {
    for (const Callback& callback : std::exchange(callbacks, {}))
        callback(args...);
}

} // namespace

IResourceAysnc& ResourceAysncAdpter::Start(float delay) {
    // Needs a request owned by a shared_ptr. A delay of 1500 waits 1.5 seconds.
    if (!std::exchange(isStarted, true))
        PublicTools_Kelvast::SingletonMgr::instance().StartRoutine(RunAfter(delay / 1000, shared_from_this()));
    return *this;
}

engine::Routine ResourceAysncAdpter::RunAfter(float seconds, std::shared_ptr<ResourceAysncAdpter> self) {
    co_await engine::Seconds(seconds);
    self->Run();
}

void ResourceAysncAdpter::Run() {
    CallOnce(preExecute);
    try {
        result = progressTask();
    } catch (const std::exception&) {
        exception = std::current_exception();
    }
    // Set before the callbacks, since Progress reads it and must pass them 1.
    isDone = true;
    CallOnce(progressed, Progress());
    if (exception)
        CallOnce(failed, exception);
    else
        CallOnce(postExecute, result);
    CallOnce(finished);
}

} // namespace EliminateModule
