// The transition into a level from inside the board: the same level again, or the next of the first levels.
#pragma once

#include "screens/loading/LevelLoadingProcessor.h"

namespace Tessel::Framework::MatchGame {

class RetryGameProcessor : public LevelLoadingProcessor {
public:
    void OnEnter() override;

private:
    void Load(const Eliminate::SetupInfo& setup, Eliminate::LoadListener onLoading,
              Eliminate::LoadListener onCompleted) override;
    void OnLoaded() override;
};

} // namespace Tessel::Framework::MatchGame
