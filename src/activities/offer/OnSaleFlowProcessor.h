#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The step of the pop-up chain that shows the limited-time offer, once per run.
class OnSaleFlowProcessor : public FlowProcessor {
public:
    bool NeedToProcess() override;
    void Process() override;
    // Not while a reward is showing, which the next pop-up would cover.
    bool IsDone() const override;
};

} // namespace Tessel::Framework::MatchGame
