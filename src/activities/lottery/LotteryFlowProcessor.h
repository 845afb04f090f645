#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The lottery's place in the pop-up chain. It never asks to run: the wheel opens from its entry.
class LotteryFlowProcessor : public FlowProcessor {
public:
    void Process() override;
};

} // namespace Tessel::Framework::MatchGame
