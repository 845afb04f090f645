#pragma once

#include "activities/collection/MissionData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/ui/ButtonDisabler.h"

namespace engine {
class Animator;
}

namespace Tessel::Framework::MatchGame {

class EliminateShowItem;

// One thing on offer in the collection window: its gift, its price and how many are left.
class CollectionCard : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    void SetInfo(const CollectionExchangeInfo& info);
    void SetCollectionCurrency(int currency);
    void SetQuotaNumCurrency(int exchangesMade);
    bool CanExchange() const;
    // Appears, and vanishes.
    void StartAnimation();
    void StopAnimation();

    // With the entry's id.
    engine::Event<int> OnCollectionExchange;

private:
    void OnAttach() override;
    void OnEnable() override { UpdateButton(); }
    void UpdateButton();

    engine::Handle<engine::Object> quotaRoot;
    engine::Handle<engine::Text> consumeText, quotaText;
    engine::Handle<EliminateShowItem> showItem;
    engine::Handle<engine::Button> exchangeButton;
    engine::Handle<engine::Animator> animator;
    std::optional<ButtonDisabler> buttonDisabler;

    CollectionExchangeInfo exchangeInfo;
    int remainQuota = 0;
    int currentCurrency = 0;
};

} // namespace Tessel::Framework::MatchGame
