/*
 * Fills a coin row of the shop and switches it between buying and watching a video. The view type
 * decides which of the two buttons is active and whether the extra-coin tag may appear.
 */
#include "economy/shop/BankCoinView.h"

#include "economy/inventory/KnapsackItemData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/language/ViewModuleExtension.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(BankCoinView);

void BankCoinView::Describe(Fields& fields) {
    BankPurchaseItem::Describe(fields);
    fields.Required("coinText", coinText);
    fields.Required("extraCoinText", extraCoinText);
    fields.Required("extraCoinTag", extraCoinTag);
    fields.Required("coinIcon", coinIcon);
    fields.Required("videoButton", videoButton);
    fields.Required("videoText", videoText);
}

void BankCoinView::Initialize(const StorePackageRow& package) {
    // The base must go first, because Packs reads the package that it stores.
    BankPurchaseItem::Initialize(package);
    SetType(ViewType::Coin);
    // Only the first pack is displayed; without packs the texts and icon stay as they were.
    if (const auto packs = Packs(); !packs.empty())
        InitializeCoinView(*packs.front());
}

void BankCoinView::InitializeCoinView(const KnapsackItemRow& pack) {
    coinText->SetText(std::to_string(pack.count));
    // The extra amount equals the pack's own: a pack of 500 shows 500 in both places.
    extraCoinText->SetText(std::to_string(pack.count));
    ShowIcon(*coinIcon, pack.icon);
}

void BankCoinView::SetType(ViewType value) {
    type = value;
    videoButton->Owner().SetActive(type == ViewType::Video);
    buyButton->Owner().SetActive(type == ViewType::Coin);
    // Runs after the type is stored, because the tag's rule reads it; switching to the video view
    // thereby hides a visible tag.
    SetExtraCoinTagActive(extraCoinTag->IsActiveSelf());
}

void BankCoinView::SetExtraCoinTagActive(bool active) {
    extraCoinTag->SetActive(active && type == ViewType::Coin);
}

void BankCoinView::Show() {
    BankItem::Show();
    videoText->SetText(ViewModuleExtension::GetLocalText(17));
}

Event<>& BankCoinView::OnVideoButtonClick() {
    return videoButton->clicked;
}

} // namespace Tessel::Framework::MatchGame
