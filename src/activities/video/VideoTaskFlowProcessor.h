#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The video tasks' place in the pop-up chain. It never asks to run: their window opens from its entry.
class VideoTaskFlowProcessor : public FlowProcessor {
public:
    void Process() override;
};

} // namespace Tessel::Framework::MatchGame
