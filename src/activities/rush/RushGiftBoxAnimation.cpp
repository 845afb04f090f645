/*
 * Fills a pooled gift box with reward items and reports where they lie. Both Play methods go
 * through Prepare, which empties the box, picks its skin and hooks the opening event, and only
 * then start the animation. The items are created when that event fires, so their positions can be
 * read only after the box has opened.
 */
#include "activities/rush/RushGiftBoxAnimation.h"

#include "board/model/boosters/EliminateRushRewardData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/widgets/EliminateShowItem.h"
#include "screens/widgets/GiftBoxAnimation.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(RushGiftBoxAnimation);

void RushGiftBoxAnimation::Describe(Fields& f) {
    f("giftBoxAnimation", giftBoxAnimation);
    f.Required("showItemTemplate", showItemTemplate);
    f.Required("showItemRoot", showItemRoot);
}

void RushGiftBoxAnimation::Initialize() {
    // Describe does not require this field, so when it is unset the animation on the same object
    // is used.
    if (!giftBoxAnimation)
        giftBoxAnimation = Owner().Get<GiftBoxAnimation>();
}

void RushGiftBoxAnimation::PlayJumpOpenAnimation(const Reward& reward, std::function<void()> onCompleted,
                                                 std::function<void()> onBoxOpen) {
    Prepare(reward, giftBoxAnimation->onBoxJumpOpenAction, std::move(onBoxOpen));
    giftBoxAnimation->PlayJumpOpenAnimation(std::move(onCompleted));
}

void RushGiftBoxAnimation::PlayFallOpenAnimation(const Reward& reward, std::function<void()> onCompleted) {
    Prepare(reward, giftBoxAnimation->onBoxOpenAction, {});
    giftBoxAnimation->PlayFallOpenAnimation(std::move(onCompleted));
}

// The box comes from a pool, so whatever an earlier level left on it has to go.
void RushGiftBoxAnimation::Prepare(const Reward& reward, Event<>& opens, std::function<void()> onBoxOpen) {
    for (const Handle<Object>& item : showItemRoot->Children())
        item->DestroyNow();
    // Rush levels count from 1 and skins from 0: level 1 takes skin 0.
    giftBoxAnimation->SetBoxSkin(reward.RushLevel() - 1);
    // Handlers left from the last use would create the items of an earlier reward too. The new
    // handler copies the reward, because it runs after this call has returned, when the caller's
    // reference may be gone.
    opens.Unsubscribe(this);
    opens.Subscribe(this, [this, reward] { CreateShowItems(reward); });
    opens.Subscribe(this, std::move(onBoxOpen));
}

void RushGiftBoxAnimation::CreateShowItems(const Reward& reward) {
    for (int i = 0; i < reward.RewrdCount(); ++i) {
        const auto item = showItemTemplate.Instantiate(showItemRoot)->Get<EliminateShowItem>();
        item->Show(reward.Sprites()[i], reward.Counts()[i], -1, false);
    }
    // Lays the items out at once, as GetShowItemsWorldPositions reads their places.
    showItemRoot->GetOrAdd<LayoutGroup>()->Arrange();
}

std::vector<Vec2> RushGiftBoxAnimation::GetShowItemsWorldPositions() const {
    const Camera* camera = Camera::Main();
    std::vector<Vec2> positions;
    for (const Handle<Object>& item : showItemRoot->Children())
        positions.push_back(camera ? camera->ScreenToWorldPoint(Canvas::ScreenCenterOf(*item)) : item->Position());
    return positions;
}

} // namespace Tessel::Framework::MatchGame
