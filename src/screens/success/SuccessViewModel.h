#pragma once

#include "board/play/results/EliminateStatisticsData.h"
#include "engine/mvvm/ViewModelBase.h"
#include "screens/targets/TargetCollectDisplay.h"
#include "shell/ui/ClickCommand.h"

namespace Tessel::Framework::MatchGame {

// The result of a won level: its score, stars and targets. Closing it leads on, by way of a free gift when there is
// one, to the home screen or to the next of the first levels.
class SuccessViewModel : public engine::ViewModelBase {
public:
    // The first is for one star.
    using StarEffects = std::vector<engine::Handle<engine::Object>>;

    void SetStatisticsData(EliminateModule::EliminateStatisticsData value) { statisticsData = std::move(value); }
    void SetStarCollectEffects(StarEffects effects) { starCollectEffects = std::move(effects); }
    void SetTargetInfos(TargetCollectDisplay::Rows rows) { targetCollectDisplays = std::move(rows); }
    void OnShow();

    engine::Property<std::string> ScoreText, TitleText, ContinueText;
    // False until the rating prompt has opened, or turned out not to be due.
    engine::Property<bool> CloseInteraction;
    ClickCommand CloseCommand{this, &SuccessViewModel::Close};
    engine::InteractionRequest HideRequest;

private:
    void ShowStars(int stars);
    void Close();
    engine::Routine LeadOn();

    EliminateModule::EliminateStatisticsData statisticsData;
    StarEffects starCollectEffects;
    TargetCollectDisplay::Rows targetCollectDisplays;
};

} // namespace Tessel::Framework::MatchGame
