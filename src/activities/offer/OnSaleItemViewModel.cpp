#include "activities/offer/OnSaleItemViewModel.h"

#include "activities/common/ActivityTools.h"
#include "economy/inventory/KnapsackItemData.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

std::string CountText(const KnapsackItemRow& pack) {
    // Unlimited lives are worded as on every other screen, in the units of the player's language: 90 minutes read
    // "90 min" rather than a bare hour.
    if (pack.Kind() == KnapItemType::InfiniteLife)
        return TimeUtil::GetMinutesText(pack.count);
    return Format("{}{}", pack.Kind() == KnapItemType::Coin ? "" : "x", pack.count);
}

} // namespace

OnSaleItemViewModel::OnSaleItemViewModel(const KnapsackItemRow& pack, bool showAdd)
    : Icon(ActivityTools::SpriteOf(pack.icon)), CountStr(CountText(pack)), AddGoEnable(showAdd) {}

} // namespace Tessel::Framework::MatchGame
