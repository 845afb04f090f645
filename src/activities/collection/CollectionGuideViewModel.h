/*
 * Reports the guide's entrance and loads both texts again at each show, while the two commands
 * raise the same HideRequest, so closing and continuing end alike.
 */
#pragma once

#include "activities/collection/CollectionTracker.h"
#include "activities/common/PromotionViewModel.h"

namespace Tessel::Framework::MatchGame {

// Explains the collection activity.
class CollectionGuideViewModel : public PromotionViewModel {
public:
    void OnShow() override {
        CollectionTracker::TrackEntrance2Act();
        TitleText = LocalText(30037);
        TargetText = LocalText(30038);
    }

    TextProperty TitleText, TargetText;
    ClickCommand CloseCommand{HideRequest};
    ClickCommand ContinueCommand{HideRequest};
};

} // namespace Tessel::Framework::MatchGame
