/*
 * Fills item widgets from packs by position: ShowPacks pairs the two lists and ShowPack draws one
 * pair. ShowBoosters builds on that and then adjusts the count texts.
 */
#include "activities/common/RewardDisplay.h"

#include "activities/common/ActivityTools.h"
#include "economy/inventory/KnapsackItemData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "screens/widgets/EliminateShowItem.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void RewardDisplay::ShowPack(EliminateShowItem& widget, const KnapsackItemRow& pack, float width) {
    widget.Show(ActivityTools::SpriteOf(pack.icon), pack.count, width);
}

void RewardDisplay::ShowPacks(const Widgets& widgets, const Packs& packs, float width) {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // With four widgets and two packs, the last two widgets are switched off. Packs beyond the
        // last widget are not shown. Setting the flag both ways brings back a widget that an
        // earlier, shorter list had hidden.
        widgets[i]->Owner().SetActive(i < packs.size());
        if (i < packs.size())
            ShowPack(*widgets[i], *packs[i], width);
    }
}

void RewardDisplay::ShowBoosters(const Widgets& widgets, const Packs& packs) {
    ShowPacks(widgets, packs, 128);
    // Stops at the shorter list, because a widget without a pack has no count to read.
    for (std::size_t i = 0; i < std::min(widgets.size(), packs.size()); ++i)
        widgets[i]->SetTextActive(packs[i]->count > 1);
}

} // namespace Tessel::Framework::MatchGame
