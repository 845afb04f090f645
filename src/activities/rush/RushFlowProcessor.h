#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The step of the pop-up chain that shows the rush window after a level-up: for a new rush level or a new run.
class RushFlowProcessor : public FlowProcessor {
public:
    bool NeedToProcess() override;
    void Process() override;
};

} // namespace Tessel::Framework::MatchGame
