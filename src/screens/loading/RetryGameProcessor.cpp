/*
 * Enters a level from the board with a retry, without the close and show that the main menu path
 * uses; the retry is reported on entry rather than on loading.
 */
#include "screens/loading/RetryGameProcessor.h"

#include "economy/tracking/OrvelSatisticUtil.h"

namespace Tessel::Framework::MatchGame {

void RetryGameProcessor::OnEnter() {
    LevelLoadingProcessor::OnEnter();
    OrvelSatisticUtil::ReportLevelRetry(Eliminate::instance().GetInteractionUsedCount(), ChosenBoosterNames());
}

void RetryGameProcessor::Load(const Eliminate::SetupInfo& setup, Eliminate::LoadListener onLoading,
                              Eliminate::LoadListener onCompleted) {
    Eliminate::instance().Retry(setup, std::move(onLoading), std::move(onCompleted));
}

void RetryGameProcessor::OnLoaded() {
    BeginPlay("level");
}

} // namespace Tessel::Framework::MatchGame
