#pragma once

#include "engine/mvvm/Property.h"
#include "engine/mvvm/ViewModelBase.h"
#include "engine/render/Sprite.h"

namespace Tessel::Framework::MatchGame {

struct KnapsackItemRow;

// One card of the star box.
class StarBoxRewardUIViewModel : public engine::ViewModelBase {
public:
    // Deals the card; without a pack it is blank.
    void OnShow(const KnapsackItemRow* item);

    engine::Property<std::string> CountText;
    engine::Property<engine::Sprite> Icon;
    engine::Property<bool> Visible;
};

} // namespace Tessel::Framework::MatchGame
