#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The step of the pop-up chain that offers the day's bonus. It is done when the reward has been shown.
class DailyBonusFlowProcessor : public FlowProcessor {
public:
    bool NeedToProcess() override;
    void Process() override;
};

} // namespace Tessel::Framework::MatchGame
