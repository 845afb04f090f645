#include "economy/inventory/KnapsackItemViewModel.h"

#include "economy/inventory/KnapsackItemData.h"
#include "shell/GameStart.h"
#include "shell/config/SpriteData.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

void KnapsackItemViewModel::Init(const KnapsackItemRow& pack, std::string specialFormat) {
    CurrentIcon = GameStart::Instance().SpriteData().GetSprite(pack.icon);
    // Unlimited lives, counted in minutes, are worded in the units of the player's language, as on every other screen.
    if (pack.Kind() == KnapItemType::InfiniteLife) {
        auto [pattern, count] = TimeUtil::GetMinutesFormat(pack.count);
        CountFormat = std::move(pattern);
        ItemCount = count;
    } else {
        CountFormat = std::move(specialFormat);
        ItemCount = pack.count;
    }
    if (ItemCount > 0)
        ShowItemCount = true;
}

} // namespace Tessel::Framework::MatchGame
