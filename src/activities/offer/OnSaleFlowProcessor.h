#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The step of the pop-up chain that shows the limited-time offer, once per run.
class OnSaleFlowProcessor : public FlowProcessor {
public:
    bool NeedToProcess() override;
    void Process() override;
};

} // namespace Tessel::Framework::MatchGame
