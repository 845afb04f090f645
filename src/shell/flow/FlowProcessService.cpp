#include "shell/flow/FlowProcessService.h"

#include "engine/core/Log.h"
#include "shell/tools/SingletonMgr.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

// A step that fails is passed over: the home screen stays locked until the chain has ended.
bool TryProcess(IFlowProcessor& step) {
    bool processed = false;
    LogExceptions([&] {
        step.Initialize();
        if (step.NeedToProcess()) {
            step.Process();
            processed = true;
        }
    });
    return processed;
}

bool ShouldRepeat(IFlowProcessor& step) {
    auto* repeatable = dynamic_cast<IRepeatable*>(&step);
    return repeatable && repeatable->ShouldRepeat();
}

} // namespace

FlowProcessService& FlowProcessService::AddFlowProcessor(std::unique_ptr<IFlowProcessor> processor) {
    flowProcessors.push_back(std::move(processor));
    return *this;
}

void FlowProcessService::StartFlow(std::function<void(int)> onFlowProcessCompleted) {
    if (isRunning) {
        Log::Warning("Flow已经在进行，请勿重复启动");
        return;
    }
    isRunning = true;
    // A run that ends inside this call may have started the next one from its callback.
    if (const auto run =
            PublicTools_Kelvast::SingletonMgr::instance().StartRoutine(Run(std::move(onFlowProcessCompleted))))
        running = run;
}

Routine FlowProcessService::Run(std::function<void(int)> onFlowProcessCompleted) {
    int count = 0;
    for (std::size_t index = 0; index < flowProcessors.size(); ++index) {
        IFlowProcessor& step = *flowProcessors[index];
        while (TryProcess(step)) {
            ++count;
            while (!step.IsDone())
                co_await NextFrame();
            if (!ShouldRepeat(step))
                break;
        }
    }
    isRunning = false;
    if (onFlowProcessCompleted)
        onFlowProcessCompleted(count);
}

} // namespace Tessel::Framework::MatchGame
