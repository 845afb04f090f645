/*
 * Writes the player's coin count into the text on its own object, once when enabled and again at
 * each BuyGold event until it is disabled.
 */
#include "screens/widgets/CoinCounter.h"

#include "economy/inventory/KnapsackItemMgr.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "shell/GameStart.h"
#include "shell/tools/EventCenterSimple.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

using PublicTools_Kelvast::EventCenterSimple;
using PublicTools_Kelvast::EventTypeDefine;

ENGINE_COMPONENT(CoinCounter);

void CoinCounter::OnEnable() {
    EventCenterSimple::instance().AddListener(EventTypeDefine::BuyGold, this, &CoinCounter::OnGoldChange);
    // Changes made while the counter was disabled did not reach it, so the count is read afresh
    // here.
    OnGoldChange();
}

void CoinCounter::OnDisable() {
    EventCenterSimple::instance().RemoveListener(EventTypeDefine::BuyGold, this, &CoinCounter::OnGoldChange);
}

void CoinCounter::OnGoldChange() {
    Owner().Get<Text>()->SetText(
        std::to_string(GameStart::Instance().KnapsackService().GetItemCount(KnapItemType::Coin)));
}

} // namespace Tessel::Framework::MatchGame
