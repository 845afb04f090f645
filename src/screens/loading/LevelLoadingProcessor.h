// What the two ways into a level share: counting the entry, following the board's loading, starting the attempt, and
// going back to the home screen when the level can't be loaded.
#pragma once

#include "board/play/Eliminate.h"
#include "shell/loading/IGameLoadingProcessor.h"

#include <string>

namespace Tessel::Framework::MatchGame {

class LevelLoadingProcessor : public LoadingProcessorBase {
public:
    void OnEnter() override;
    void Start() override;

protected:
    virtual void Load(const Eliminate::SetupInfo& setup, Eliminate::LoadListener onLoading,
                      Eliminate::LoadListener onCompleted) = 0;
    // The board shows the level.
    virtual void OnLoaded() = 0;
    // Runs first, whether or not the level could be loaded.
    virtual void OnLoadEnded() {}

    // Hands the board its counts and switches. `fromPage` is for analytics.
    static void BeginPlay(std::string_view fromPage);
    // "Bomb,Line,"
    static std::string ChosenBoosterNames();

private:
    void OnCompleted(const EliminateModule::EliminateGameLoadInfo& info);
    void ReturnHome(std::string_view reason);
};

} // namespace Tessel::Framework::MatchGame
