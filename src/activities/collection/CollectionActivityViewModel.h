#pragma once

#include "activities/core/ActivityViewModel.h"

namespace Tessel::Framework::MatchGame {

// The collection window's texts and the mission's currency. The cards talk to the service through the window.
class CollectionActivityViewModel : public ActivityViewModel {
public:
    using ActivityViewModel::ActivityViewModel;
    void OnShow() override;
    void OnHide() override;

    TextProperty CollectionNumText, TitleText, TargetText;
    ClickCommand CloseCommand{[this] { Close(HideRequest); }};
    ClickCommand InfoCommand{[this] { OnInfo(); }};

private:
    void OnInfo();
    void OnCollectionCurrencyChanged(int missionId, int currency);
};

} // namespace Tessel::Framework::MatchGame
