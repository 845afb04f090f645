/*
 * Shows the outcome of a level's targets, one per row. ShowAll pairs rows and targets by index and
 * passes each pair to Active, which sets the icon, mark and count.
 */
#include "screens/targets/TargetCollectDisplay.h"

#include "board/play/results/EliminateStatisticsData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(TargetCollectDisplay);

void TargetCollectDisplay::ShowAll(const Rows& rows, std::span<const Info> targets, bool withCountText) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With 4 rows and 2 targets, rows 2 and 3 are hidden; targets beyond the last row are not
        // shown.
        if (i < targets.size())
            rows[i]->Active(targets[i], withCountText);
        else
            rows[i]->UnActive();
    }
}

void TargetCollectDisplay::Describe(engine::Fields& fields) {
    fields.Required("image", image);
    fields.Required("check", check);
    fields.Required("x", x);
    fields.Required("count", count);
}

void TargetCollectDisplay::Active(const Info& info, bool withCountText) {
    // Count is what is still missing: a TotalCount of 20 and a Count of 5 give a cross and "15 /
    // 20". Below zero it is taken as met.
    const int remaining = std::max(info.Count, 0);
    Owner().SetActive(true);
    image->SetSprite(info.Icon);
    check->SetActive(remaining == 0);
    x->SetActive(remaining > 0);
    count->SetText(engine::Format("{} / {}", info.TotalCount - remaining, info.TotalCount));
    count->Owner().SetActive(withCountText && remaining > 0);
}

} // namespace Tessel::Framework::MatchGame
