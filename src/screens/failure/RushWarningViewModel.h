#pragma once

#include "engine/mvvm/ViewModelBase.h"

namespace Tessel::Framework::MatchGame {

class RushFailureTips;

// The base of the view-models through which a level can be given up. While a winning streak is at stake, the first
// try only shows what would be lost.
class RushWarningViewModel : public engine::ViewModelBase {
public:
    void SetRushTips(engine::Handle<RushFailureTips> tips) { rushFailureTips = tips; }
    bool NeedShowRushTips() const;
    void ShowRushTips();

    engine::Property<bool> RushTipsEnable;

private:
    engine::Handle<RushFailureTips> rushFailureTips;
};

} // namespace Tessel::Framework::MatchGame
