#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The step of the pop-up chain that opens an activity's window unasked: once a day if its row says so, and whenever a
// task has just been completed. It repeats until no activity is due.
class ActivityDetectFlowProcessor : public FlowProcessor, public IRepeatable {
public:
    bool NeedToProcess() override;
    void Process() override;
    // Not while a reward is showing, which the next pop-up would cover.
    bool IsDone() const override;
    bool ShouldRepeat() override { return NeedToProcess(); }
};

} // namespace Tessel::Framework::MatchGame
