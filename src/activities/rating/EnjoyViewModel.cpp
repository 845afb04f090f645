/*
 * Fills the rating request's texts and handles its two answers, tracking the showing and each
 * answer.
 */
#include "activities/rating/EnjoyViewModel.h"

#include "activities/common/ActivityTools.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "shell/prefs/PlayerPrefService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

namespace {

void TrackRate(std::string_view status) {
    SDKServiceExtension::TrackRate(Game().SDKService(), "level_success", "rate", status);
}

} // namespace

void EnjoyViewModel::Init(const Bundle&) {
    TrackRate("show");
    TipText = LocalText(2);
    PromptText = LocalText(4);
    RateText = LocalText(55);
}

void EnjoyViewModel::OnClose() {
    TrackRate("close");
    DismissRequest.Raise();
}

void EnjoyViewModel::OnGood() {
    // Only agreeing writes the mark; closing leaves it untouched. It is set before GoToStore, so
    // it is already recorded when the player is sent away.
    Prefs().SetBool(MarkedKey, true);
    DismissRequest.Raise();
    TrackRate("good");
    Game().SDKService().GoToStore();
}

} // namespace Tessel::Framework::MatchGame
