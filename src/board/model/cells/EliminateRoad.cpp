/*
 * Builds a conveyor from a path of cells and moves its contents one cell per transfer. The path is
 * treated as a ring, so each cell's transfer knows the cell before it and the one it feeds. A move
 * first slides the pictures of all cells, waits until the last has stopped, and only then changes
 * which cell owns which items.
 */
#include "board/model/cells/EliminateRoad.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/cells/EliminateRoadTransfer.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminatePageData.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/EliminateSceneUtility.h"
#include "engine/core/Format.h"

namespace EliminateModule {

using namespace engine;

void EliminateRoad::InitRoad(const EliminatePage& page, const EliminateRoadData& data) {
    const int count = static_cast<int>(data.pathH.size());
    const auto gridAt = [&](int index) {
        // Wraps the neighbours of both ends: with 4 cells, index -1 becomes 3 and index 4 becomes
        // 0, so the head at index 0 feeds the last cell.
        index = (index + count) % count;
        return page.GetGrids().At(data.pathH[index], data.pathW[index]);
    };
    for (int index = 0; index < count; ++index) {
        const GridHandle own = gridAt(index);
        const GridHandle destination = gridAt(index - 1);
        const auto object = page.Manager()->GetInstance(EliminateConst::GRID_ROAD, true);
        object->SetName(
            Format("road({},{})->({},{})", own->hIndex, own->wIndex, destination->hIndex, destination->wIndex));
        PlaceUnder(*object, Owner(), EliminateUtility::GetGridPosition(own->hIndex, own->wIndex));

        const auto transfer = roadTransfers.emplace_back(object->Get<EliminateRoadTransfer>());
        transfer->Initialize(gridAt(index + 1), own, destination);
        own->SetRoadTransfer(transfer);
    }
}

Handle<EliminateRoadTransfer> EliminateRoad::GetTransfer(int index) const {
    return index >= 0 && index < TransferCount() ? roadTransfers[index] : nullptr;
}

// Items below the middle layer are not asked, so they never hold the road. One freezing item stops
// the whole road, not just its own cell.
bool EliminateRoad::CanTransfer() const {
    for (const auto& transfer : roadTransfers)
        for (const auto& item : transfer->OriginGrid()->GetAllItems())
            if (item && item->GetItemLayer() >= EliminateLayer::Middle && item->FreezeFall())
                return false;
    return true;
}

void EliminateRoad::StartTransfer(Completion onComplete) {
    if (CanTransfer())
        StartRoutine(Transfer(std::move(onComplete)));
    else if (onComplete)
        onComplete(*this, false);
}

Routine EliminateRoad::Transfer(Completion onComplete) {
    isTransfering = true;
    for (const auto& transfer : roadTransfers)
        transfer->StartTransfer();
    while (std::ranges::any_of(roadTransfers, [](const auto& transfer) { return transfer->IsSliding(); }))
        co_await NextFrame();
    ReplaceAllGridItems();

    constexpr float pauseAfterTransfer = 0.1f;
    co_await Seconds(pauseAfterTransfer);
    // Cleared before the callback runs, so the callback already sees the road at rest.
    isTransfering = false;
    if (onComplete)
        onComplete(*this, true);
}

void EliminateRoad::ReplaceAllGridItems() {
    // Copies the slots of all cells before any is written, because each destination is also the
    // origin of another transfer and would otherwise pass on items it had just received.
    std::vector<EliminateGrid::Slots> contents;
    for (const auto& transfer : roadTransfers)
        contents.push_back(transfer->OriginGrid()->GetAllItems());
    for (int index = 0; index < TransferCount(); ++index)
        roadTransfers[index]->ReplaceItems(contents[index]);
}

} // namespace EliminateModule
