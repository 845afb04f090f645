/*
 * Fills the progress window from the service each time it is shown, and sends the player on to a
 * level or back home.
 */
#include "activities/starbox/StarBoxViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/starbox/StarBoxService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

void StarBoxViewModel::OnShow() {
    const StarBoxService& box = Game().StarBoxService();
    TitleText = LocalText(30015);
    TargetText = FormatText(LocalText(30016), box.StarNumPerReward());
    ContinueBtnText = LocalText(30017);
    Process = box.Process();
    // The text isn't clamped as the bar is: 25 stars of 20 read "25 / 20" beside a full bar.
    ProcessText = Format("{} / {}", box.StarNum(), box.StarNumPerReward());
}

void StarBoxViewModel::OnContinue() {
    DismissRequest.Raise();
    LeaveForLevel(Constant::ActivityId::StarBox);
}

void StarBoxViewModel::OnClose() {
    DismissRequest.Raise();
    TrackLeftForHome(Constant::ActivityId::StarBox);
}

} // namespace Tessel::Framework::MatchGame
