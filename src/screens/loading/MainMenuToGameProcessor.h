// The transition into a level from the home screen or the map.
#pragma once

#include "screens/loading/LevelLoadingProcessor.h"

namespace Tessel::Framework::MatchGame {

class MainMenuToGameProcessor : public LevelLoadingProcessor {
private:
    void Load(const Eliminate::SetupInfo& setup, Eliminate::LoadListener onLoading,
              Eliminate::LoadListener onCompleted) override;
    void OnLoaded() override;
    void OnLoadEnded() override;
};

} // namespace Tessel::Framework::MatchGame
