// The transition from a level back to the map and the home screen.
#pragma once

#include "engine/scene/Routine.h"
#include "shell/loading/IGameLoadingProcessor.h"

namespace Tessel::Framework::MatchGame {

class GameToMainMeunProcessor : public LoadingProcessorBase {
public:
    ~GameToMainMeunProcessor() override { leaving.Stop(); }
    void Start() override;

private:
    engine::Routine LeaveLevel();

    engine::RoutineHandle leaving;
};

} // namespace Tessel::Framework::MatchGame
