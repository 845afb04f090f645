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
    engine::Command CloseCommand = ClickCommand([this] { HideRequest.Raise(); });
    engine::Command ContinueCommand = ClickCommand([this] { HideRequest.Raise(); });
};

} // namespace Tessel::Framework::MatchGame
