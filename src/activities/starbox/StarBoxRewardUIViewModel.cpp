/*
 * Fills one card's text and icon and then reveals it.
 */
#include "activities/starbox/StarBoxRewardUIViewModel.h"

#include "activities/common/ActivityTools.h"
#include "economy/inventory/KnapsackItemData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void StarBoxRewardUIViewModel::OnShow(const KnapsackItemRow* item) {
    if (item) {
        CountText = Format("x {}", item->count);
        Icon = ActivityTools::SpriteOf(item->icon);
    }
    // Set last, because the view starts dealing on this change and needs the content in place.
    Visible = true;
}

} // namespace Tessel::Framework::MatchGame
