#pragma once

#include "board/play/boosters/IRushGiftBox.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Tessel::Framework::MatchGame {

class GiftBoxAnimation;

// The gift box that opens over the board at the start of a rush level. Its reward items are never seen: they only mark
// the places from which the board flies the real boosters.
class RushGiftBoxAnimation : public engine::Component, public EliminateModule::IRushGiftBox {
public:
    using Reward = EliminateModule::EliminateRushRewardData;

    void Describe(engine::Fields& f) override;

    void Initialize() override;
    void PlayJumpOpenAnimation(const Reward& reward, std::function<void()> onCompleted,
                               std::function<void()> onBoxOpen) override;
    void PlayFallOpenAnimation(const Reward& reward, std::function<void()> onCompleted);
    std::vector<engine::Vec2> GetShowItemsWorldPositions() const override;

private:
    void Prepare(const Reward& reward, engine::Event<>& opens, std::function<void()> onBoxOpen);
    void CreateShowItems(const Reward& reward);

    engine::Handle<GiftBoxAnimation> giftBoxAnimation;
    engine::Template showItemTemplate;
    engine::Handle<engine::Object> showItemRoot;
};

} // namespace Tessel::Framework::MatchGame
