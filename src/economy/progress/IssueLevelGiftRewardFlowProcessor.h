#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The step of the pop-up chain that grants and shows the gift of the level whose win has just raised the player level.
class IssueLevelGiftRewardFlowProcessor : public FlowProcessor {
public:
    bool NeedToProcess() override;
    void Process() override;
};

} // namespace Tessel::Framework::MatchGame
