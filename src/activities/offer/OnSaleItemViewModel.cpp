#include "activities/offer/OnSaleItemViewModel.h"

#include "activities/common/ActivityTools.h"
#include "economy/inventory/KnapsackItemData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

std::string CountText(const KnapsackItemRow& pack) {
    if (pack.Kind() == KnapItemType::InfiniteLife)
        return Format("{}h", pack.count / 60);
    return Format("{}{}", pack.Kind() == KnapItemType::Coin ? "" : "x", pack.count);
}

} // namespace

OnSaleItemViewModel::OnSaleItemViewModel(const KnapsackItemRow& pack, bool showAdd)
    : Icon(ActivityTools::SpriteOf(pack.icon)), CountStr(CountText(pack)), AddGoEnable(showAdd) {}

} // namespace Tessel::Framework::MatchGame
