#pragma once

#include "board/play/results/EliminateStatisticsData.h"
#include "screens/failure/RushWarningViewModel.h"
#include "screens/targets/TargetCollectDisplay.h"

namespace Tessel::Framework::MatchGame {

// A break in a level, during which the board takes no input: how far the targets are, and the choice to go on or to
// give up a life and start again.
class PauseViewModel : public RushWarningViewModel {
public:
    void Init();
    void SetTargetCollectDisplays(TargetCollectDisplay::Rows rows) { targetCollectDisplays = std::move(rows); }
    void OnShow();
    // Gives the board its input back, the first time only. Whatever ends the window must call it.
    void ReleaseBoard();

    // As it was when the pause was asked for.
    EliminateModule::EliminateStatisticsData StatisticsData;

    engine::Property<std::string> TipText, RetryText, ContinueText, TargetText;
    engine::Property<bool> RetryCostsLife;
    engine::Command CloseCommand{this, &PauseViewModel::Continue};
    engine::Command ContinueCommand{this, &PauseViewModel::Continue};
    engine::Command RetryCommand{this, &PauseViewModel::Retry};
    engine::InteractionRequest DismissRequest;

private:
    void TrackLevelPauseResultContinue() const;
    void Continue();
    void Retry();
    void Close();

    TargetCollectDisplay::Rows targetCollectDisplays;
    bool boardReleased = false;
};

} // namespace Tessel::Framework::MatchGame
