/*
 * Shows the current rush level's gift box inside other windows. Refresh asks the rush service for
 * the current row and sets the picture, then calls SetIconSize, which a subclass can replace to
 * fit its own layout. Nothing here follows later changes of the level, so the owner has to call
 * Refresh again.
 */
#include "activities/rush/RushTips.h"

#include "activities/common/ActivityTools.h"
#include "activities/common/RewardDisplay.h"
#include "activities/common/WidgetTypes.h"
#include "activities/rush/RushData.h"
#include "activities/rush/RushLevelService.h"
#include "shell/language/ViewModuleExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

ENGINE_COMPONENT(RushRewardTips);
ENGINE_COMPONENT(RushFailureTips);

void RushTips::Describe(Fields& f) {
    f.Required("Icon", Icon);
}

void RushTips::Refresh() {
    // At level 0 there is no row, and the icon keeps its last picture.
    if (const RushRow* row = Game().RushLevelService().GetCurrentRushData()) {
        Icon->SetOverrideSprite(SpriteOf(row->icon));
        SetIconSize();
    }
}

void RushTips::SetIconSize() {
    Icon->SetNativeSize();
}

void RushRewardTips::Describe(Fields& f) {
    RushTips::Describe(f);
    f.Required("btn", btn);
}

void RushRewardTips::AddListener(std::function<void()> action) {
    btn->clicked.Subscribe(this, std::move(action));
}

void RushRewardTips::SetIconSize() {
    // Keeps the icon's width and takes the height from the picture's proportions: a 400 by 300
    // picture in an icon 200 wide becomes 200 by 150.
    if (const Sprite& picture = Icon->ShownSprite())
        Icon->Owner().SetSize(picture.Size() * Icon->Owner().Size().x / picture.Size().x);
}

void RushFailureTips::Describe(Fields& f) {
    RushTips::Describe(f);
    f.Required("text", text);
    f.Required("showItems", showItems);
}

void RushFailureTips::Refresh() {
    RushTips::Refresh();
    text->SetText(ViewModuleExtension::GetLocalText(39));
    const RushRow* row = Game().RushLevelService().GetCurrentRushData();
    // At level 0 an empty list is passed on, so the items are still updated.
    RewardDisplay::ShowBoosters(showItems,
                                row ? GameStart::PropIDsToKnapsackItemPacks(row->propIDs) : RewardDisplay::Packs());
}

} // namespace Tessel::Framework::MatchGame
