/*
 * Holds back giving up while the rush is open and its level is above 0; ShowRushTips sets
 * RushTipsEnable, which lets the next try through.
 */
#include "screens/failure/RushWarningViewModel.h"

#include "activities/rush/RushLevelService.h"
#include "activities/rush/RushTips.h"
#include "shell/GameStart.h"

namespace Tessel::Framework::MatchGame {

bool RushWarningViewModel::NeedShowRushTips() const {
    const RushLevelService& rush = GameStart::Instance().RushLevelService();
    return !RushTipsEnable && rush.IsOpening() && rush.RushLevel() > 0;
}

void RushWarningViewModel::ShowRushTips() {
    rushFailureTips->Refresh();
    RushTipsEnable = true;
}

} // namespace Tessel::Framework::MatchGame
