#pragma once

#include "activities/common/PromotionWindow.h"
#include "engine/scene/Template.h"

namespace Tessel::Framework::MatchGame {

class CollectionCard;
struct MissionRow;

// The market of the collection activity, with a card for each thing that the run's mission has on offer.
class CollectionActivityWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnCreate(const engine::Bundle& bundle) override;
    void OnShow() override;
    void OnHide() override;
    void InstantiateCards();
    engine::Routine DealCards();
    void OnCollectionExchange(int id);
    void UpdateCards();

    const MissionRow* currentMissionItem = nullptr;
    std::vector<engine::Handle<CollectionCard>> cards; // in the order of the mission's entries

    engine::Handle<engine::Button> closeButton, infoButton;
    engine::Handle<engine::Text> collectionNumText, titleText, targetText;
    engine::Template cardTemplate;
    engine::Handle<engine::Object> contentRoot;
};

} // namespace Tessel::Framework::MatchGame
