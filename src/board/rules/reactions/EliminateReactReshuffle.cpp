// The reshuffle: the pieces whirl into the middle and burst out to their new cells.
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using namespace engine;

namespace {

// Stands in for a piece while the piece itself waits, hidden, in its new cell.
struct StandIn {
    ObjectHandle picture;
    Vec2 from;
    Vec2 to;
};

} // namespace

void EliminateReact::RefreshGrids(std::vector<EliminateRefreshInfo> moves) {
    StartRoutine(Refreshing(std::move(moves)));
}

Routine EliminateReact::Refreshing(std::vector<EliminateRefreshInfo> moves) {
    // Held, so that no booster takes a piece that has been promised a cell.
    for (const auto& move : moves)
        move.item->LockItem();
    constexpr float announcement = 0.3f;
    co_await WaitBusy(announcement, &isRefreshing);

    std::vector<StandIn> standIns;
    Vec2 centre{0, 0};
    for (const auto& [fromG, toG, item] : moves) {
        if (fromG) {
            fromG->RemoveItem(item, true);
            if (const ObjectHandle picture = TakeFlyPicture(item->GetItemType()))
                standIns.push_back({picture, item->Position(), toG->Position()});
        }
        toG->ReplaceItem(item, true, false, true);
        item->Owner().SetActive(false);
        centre += toG->Position() / static_cast<float>(moves.size());
    }
    const auto show = [&](Vec2 StandIn::* place, float spread, float angle) {
        isRefreshing = true;
        for (const auto& standIn : standIns) {
            standIn.picture->SetPosition(centre + Rotated(standIn.*place - centre, angle) * spread);
            standIn.picture->SetRotation(angle);
            standIn.picture->SetActive(true);
        }
        return NextFrame();
    };

    for (float turn = 0; turn < 1; turn += Time::Delta())
        co_await show(&StandIn::from, 1 - turn, 360 * turn);
    constexpr float overshoot = 1.3f;
    constexpr float spreadSpeed = 1.8f;
    float spread = 0;
    for (; spread < overshoot; spread += spreadSpeed * Time::Delta())
        co_await show(&StandIn::to, spread, 0);
    for (; spread > 1; spread -= spreadSpeed * Time::Delta())
        co_await show(&StandIn::to, spread, 0);

    for (const auto& move : moves)
        move.item->Owner().SetActive(true);
    for (const auto& standIn : standIns)
        manager->ReleaseEffect(standIn.picture);
    isRefreshing = false;
    manager->OnRefreshComplete();
}

} // namespace EliminateModule
