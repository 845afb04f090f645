/*
 * Supplies the collection window's texts. While the window is shown it listens to the service's
 * currency event, and OnShow sends the present amount through the same handler, so first value and
 * later changes take one path.
 */
#include "activities/collection/CollectionActivityViewModel.h"

#include "activities/collection/CollectionService.h"
#include "activities/collection/CollectionTracker.h"
#include "activities/collection/MissionData.h"
#include "activities/common/ActivityTools.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::Game;

void CollectionActivityViewModel::OnShow() {
    CollectionTracker::TrackEntranceAct();
    CollectionService& service = Game().CollectionService();
    service.OnCollectionCurrencyChanged.Subscribe(this, &CollectionActivityViewModel::OnCollectionCurrencyChanged);
    // The event reports changes, so the starting amount has to be read here. Without a mission the
    // number is left alone.
    if (const MissionRow* mission = service.GetCurrentMissionItem())
        OnCollectionCurrencyChanged(mission->MissionId, service.GetCurrency(mission->MissionId));
    TitleText = LocalText(30035);
    TargetText = LocalText(30036);
}

void CollectionActivityViewModel::OnHide() {
    // Pairs with the subscription in OnShow, so showing the window again does not add a second
    // one.
    Game().CollectionService().OnCollectionCurrencyChanged.Unsubscribe(this);
    ActivityViewModel::OnHide();
}

void CollectionActivityViewModel::OnInfo() {
    Game().OpenCollectionGuideWindow();
}

void CollectionActivityViewModel::OnCollectionCurrencyChanged(int, int currency) {
    CollectionNumText = std::to_string(currency);
}

} // namespace Tessel::Framework::MatchGame
