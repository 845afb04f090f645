#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The first step of the pop-up chain: it shows the prize that a spin cut short by the end of the last run has paid at
// launch, before what else is due.
class LotteryPrizeFlowProcessor : public FlowProcessor {
public:
    bool NeedToProcess() override;
    void Process() override;
};

} // namespace Tessel::Framework::MatchGame
