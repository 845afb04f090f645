/*
 * Draws one offer and works out whether its button can be pressed. SetInfo comes first, because
 * the later steps measure against its price and quota. The currency and quota setters then store
 * their numbers and refresh the button through CanExchange. A press only raises the event with the
 * entry's id; the exchange itself is left to the subscriber.
 */
#include "activities/collection/CollectionCard.h"

#include "activities/common/ActivityTools.h"
#include "activities/common/RewardDisplay.h"
#include "activities/common/WidgetTypes.h"
#include "engine/animation/Animator.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(CollectionCard);

void CollectionCard::Describe(Fields& f) {
    f.Required("quotaRoot", quotaRoot);
    f.Required("consumeText", consumeText);
    f.Required("quotaText", quotaText);
    f.Required("showItem", showItem);
    f.Required("exchangeButton", exchangeButton);
    f.Required("animator", animator);
}

void CollectionCard::OnAttach() {
    // UpdateButton uses the disabler without a test, so it relies on this having run.
    buttonDisabler.emplace(exchangeButton);
    exchangeButton->clicked.Subscribe(this, [this] { OnCollectionExchange.Raise(exchangeInfo.id); });
}

void CollectionCard::SetInfo(const CollectionExchangeInfo& info) {
    exchangeInfo = info;
    // A negative quota means no limit, so there is no count to show.
    quotaRoot->SetActive(info.quotaNum > 0);
    consumeText->SetText(std::to_string(info.consumeNum));
    RewardDisplay::ShowPacks({showItem}, ActivityTools::PacksOfGift(info.giftConfigureID), 150);
}

void CollectionCard::SetCollectionCurrency(int currency) {
    currentCurrency = currency;
    UpdateButton();
}

void CollectionCard::SetQuotaNumCurrency(int exchangesMade) {
    if (exchangeInfo.quotaNum < 0)
        return;
    // With a quota of 5, 2 exchanges leave 3, and 7 leave 0 rather than -2.
    remainQuota = std::clamp(exchangeInfo.quotaNum - exchangesMade, 0, exchangeInfo.quotaNum);
    quotaText->SetText(Format("{}/{}", remainQuota, exchangeInfo.quotaNum));
    UpdateButton();
}

bool CollectionCard::CanExchange() const {
    // Holding exactly the price is enough. A limited offer stays disabled until its quota is set,
    // since remainQuota starts at 0.
    return currentCurrency >= exchangeInfo.consumeNum && (exchangeInfo.quotaNum < 0 || remainQuota > 0);
}

// Greying reaches active pictures only, so this runs again whenever the card appears.
void CollectionCard::UpdateButton() {
    buttonDisabler->SetEnabled(CanExchange());
}

void CollectionCard::StartAnimation() {
    Owner().SetActive(true);
    animator->SetEnabled(true);
}

void CollectionCard::StopAnimation() {
    Owner().SetActive(false);
    animator->SetEnabled(false);
}

} // namespace Tessel::Framework::MatchGame
