/*
 * Draws one row of the rush table as a gift box picture with its boosters, in a highlighted or a
 * plain look.
 */
#include "activities/rush/RushLevelObject.h"

#include "activities/common/ActivityTools.h"
#include "activities/common/RewardDisplay.h"
#include "activities/common/WidgetTypes.h"
#include "activities/rush/RushData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(RushLevelObject);

void RushLevelObject::Describe(Fields& f) {
    f.Required("icon", icon);
    f.Required("highting", highting);
    f.Required("unhighting", unhighting);
    f.Required("hightingArrow", hightingArrow);
    f.Required("showItems", showItems);
}

void RushLevelObject::SetRushConfigureItem(const RushRow* item) {
    // Also switches the object back on, as an earlier call without a row may have hidden it.
    Owner().SetActive(item != nullptr);
    if (!item)
        return;
    icon->SetSprite(ActivityTools::SpriteOf(item->icon));
    RewardDisplay::ShowBoosters(showItems, GameStart::PropIDsToKnapsackItemPacks(item->propIDs));
}

void RushLevelObject::SetHightlight(bool active) {
    // Both looks are set on each call, so exactly one of them shows whatever the state before.
    highting->SetActive(active);
    unhighting->SetActive(!active);
    hightingArrow->SetActive(active);
}

} // namespace Tessel::Framework::MatchGame
