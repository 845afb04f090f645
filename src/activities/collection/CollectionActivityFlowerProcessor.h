#pragma once

#include "shell/flow/FlowProcessor.h"

namespace Tessel::Framework::MatchGame {

// The step of the pop-up chain that shows the collection window after a level-up, unless it has been seen today.
class CollectionActivityFlowerProcessor : public FlowProcessor {
public:
    bool NeedToProcess() override;
    void Process() override;
};

} // namespace Tessel::Framework::MatchGame
