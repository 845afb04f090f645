// Runs the pop-up chain: its steps one after another, each until the player has closed what it showed.
#pragma once

#include "engine/scene/Routine.h"
#include "shell/flow/FlowProcessor.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tessel::Framework::MatchGame {

class FlowProcessService {
public:
    ~FlowProcessService() { running.Stop(); }

    FlowProcessService& AddFlowProcessor(std::unique_ptr<IFlowProcessor> processor);
    // The callback gets the number of times that a step was processed. A start during a run is dropped.
    void StartFlow(std::function<void(int)> onFlowProcessCompleted);

private:
    engine::Routine Run(std::function<void(int)> onFlowProcessCompleted);

    std::vector<std::unique_ptr<IFlowProcessor>> flowProcessors;
    engine::RoutineHandle running;
    bool isRunning = false;
};

} // namespace Tessel::Framework::MatchGame
