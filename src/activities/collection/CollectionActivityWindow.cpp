/*
 * Builds and runs the exchange market. OnCreate makes a card for each entry of the current
 * mission; OnShow subscribes to quota changes, refreshes the cards and deals them out. A press
 * travels from the card's event to OnCollectionExchange and on to the service, whose quota event
 * brings control back to UpdateCards. The cards and the mission's entries are matched by index.
 */
#include "activities/collection/CollectionActivityWindow.h"

#include "activities/collection/CollectionActivityViewModel.h"
#include "activities/collection/CollectionCard.h"
#include "activities/collection/CollectionService.h"
#include "activities/collection/CollectionTracker.h"
#include "activities/common/ActivityTools.h"
#include "engine/core/Log.h"
#include "shell/windows/WindowPopupCounter.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(CollectionActivityWindow);

void CollectionActivityWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("closeButton", closeButton);
    f.Required("infoButton", infoButton);
    f.Required("collectionNumText", collectionNumText);
    f.Required("titleText", titleText);
    f.Required("targetText", targetText);
    f.Required("cardTemplate", cardTemplate);
    f.Required("contentRoot", contentRoot);
}

void CollectionActivityWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<CollectionActivityViewModel>();
    BindText(collectionNumText, model.CollectionNumText);
    BindText(titleText, model.TitleText);
    BindText(targetText, model.TargetText);
    Bind(closeButton, model.CloseCommand);
    Bind(infoButton, model.InfoCommand);
}

void CollectionActivityWindow::OnCreate(const Bundle& bundle) {
    PromotionWindow::OnCreate(bundle);
    InstantiateCards();
}

void CollectionActivityWindow::InstantiateCards() {
    // Read once, at creation: later refreshes and exchanges stay with this mission, the one the
    // cards were built from.
    currentMissionItem = ActivityTools::Game().CollectionService().GetCurrentMissionItem();
    // No mission means no cards. The other methods use currentMissionItem untested because they
    // reach it only by way of a card.
    if (!currentMissionItem)
        return;
    for (const CollectionExchangeInfo& entry : currentMissionItem->ExchangeInfos) {
        const auto card = cardTemplate.Instantiate(contentRoot)->GetInChildren<CollectionCard>();
        card->SetInfo(entry);
        card->OnCollectionExchange.Subscribe(this, &CollectionActivityWindow::OnCollectionExchange);
        // Entry order matters: UpdateCards reads the quota of cards[i] from ExchangeInfos[i], so
        // skipping or sorting entries here would mix up the quotas.
        cards.push_back(card);
    }
}

void CollectionActivityWindow::OnShow() {
    // The pop-up chain's step wants this count at zero, so one showing keeps it from offering the
    // window again that day.
    ActivityTools::Game().WindowPopupCounter().AddPopupCount<CollectionActivityWindow>(1);
    // An exchange raises this event last, when both its counters are up to date.
    ActivityTools::Game().CollectionService().OnCollectionQuotaChanged.Subscribe(
        this, [this](int, int, int) { UpdateCards(); });
    // The amounts go in before the cards are dealt, so each card greys its button from current
    // numbers as it appears.
    UpdateCards();
    StartRoutine(DealCards());
    PromotionWindow::OnShow();
}

void CollectionActivityWindow::OnHide() {
    ActivityTools::Game().CollectionService().OnCollectionQuotaChanged.Unsubscribe(this);
    PromotionWindow::OnHide();
}

Routine CollectionActivityWindow::DealCards() {
    // All cards are hidden in a pass of their own, then appear one after another. With 10 cards
    // the last one starts after nine waits, about 0.18 seconds.
    for (const Handle<CollectionCard>& card : cards)
        card->StopAnimation();
    for (const Handle<CollectionCard>& card : cards) {
        card->StartAnimation();
        co_await Seconds(0.02f);
    }
}

void CollectionActivityWindow::OnCollectionExchange(int id) {
    // The service's answer decides, not the look of the button; only a successful exchange is
    // tracked.
    const ExchangeResultType result =
        ActivityTools::Game().CollectionService().Exchange(currentMissionItem->MissionId, id);
    if (result != ExchangeResultType::Successful)
        return Log::Warning("兑换失败, {}, {}", id, EnumName(result));
    CollectionTracker::TrackPrizeAct(id);
    Log::Info("兑换成功, {}, {}", id, EnumName(result));
}

void CollectionActivityWindow::UpdateCards() {
    const CollectionService& service = ActivityTools::Game().CollectionService();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Read inside the loop, because without a mission the pointer is null and there are no
        // cards to loop over.
        const int missionId = currentMissionItem->MissionId;
        cards[i]->SetCollectionCurrency(service.GetCurrency(missionId));
        cards[i]->SetQuotaNumCurrency(service.GetQuota(missionId, currentMissionItem->ExchangeInfos[i].id));
    }
}

} // namespace Tessel::Framework::MatchGame
