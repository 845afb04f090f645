/*
 * Adds a package, its price and a buy button to a shop entry. Derived rows call Initialize first
 * and then use Packs and ShowIcon to fill their own parts.
 */
#include "economy/shop/BankPurchaseItem.h"

#include "economy/inventory/RewardItemData.h"
#include "economy/shop/StorePackageData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameStart.h"
#include "shell/config/SpriteData.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void BankPurchaseItem::Describe(Fields& fields) {
    BankItem::Describe(fields);
    fields.Required("buyButton", buyButton);
    fields.Required("priceText", priceText);
}

void BankPurchaseItem::Initialize(const StorePackageRow& package) {
    // Keeps a pointer, not a copy, so the row must outlive this entry or its next Initialize.
    itemData = &package;
    priceText->SetText(package.PriceText());
}

Event<>& BankPurchaseItem::OnBuyButtonClick() {
    return buyButton->clicked;
}

// Needs a prior Initialize. A package whose gift id has no row yields an empty list, which callers
// must allow for.
std::vector<const KnapsackItemRow*> BankPurchaseItem::Packs() const {
    const RewardItemRow* gift = GameStart::Instance().RewardItemData().GetItem(itemData->GiftConfigureId);
    return gift ? GameStart::PropIDsToKnapsackItemPacks(gift->propIDs) : std::vector<const KnapsackItemRow*>();
}

void BankPurchaseItem::ShowIcon(Image& image, int spriteId) {
    image.SetSprite(GameStart::Instance().SpriteData().GetSprite(spriteId));
}

} // namespace Tessel::Framework::MatchGame
