#include "economy/inventory/KnapsackItemViewModel.h"

#include "economy/inventory/KnapsackItemData.h"
#include "shell/GameStart.h"
#include "shell/config/SpriteData.h"

namespace Tessel::Framework::MatchGame {

void KnapsackItemViewModel::Init(const KnapsackItemRow& pack, std::string specialFormat) {
    CurrentIcon = GameStart::Instance().SpriteData().GetSprite(pack.icon);
    const bool isTime = pack.Kind() == KnapItemType::InfiniteLife;
    const bool inHours = isTime && pack.count % 60 == 0;
    CountFormat = inHours ? "{0} h" : isTime ? "{0} min" : std::move(specialFormat);
    ItemCount = inHours ? pack.count / 60 : pack.count;
    if (ItemCount > 0)
        ShowItemCount = true;
}

} // namespace Tessel::Framework::MatchGame
