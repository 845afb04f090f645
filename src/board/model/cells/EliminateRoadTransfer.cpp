#include "board/model/cells/EliminateRoadTransfer.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/items/EliminateItem.h"
#include "board/rules/EliminateMoveConfig.h"
#include "engine/core/Time.h"

namespace EliminateModule {

using namespace engine;
using enum EliminateGridDirection;

ENGINE_COMPONENT(EliminateRoadTransfer);

namespace {

using Turn = std::pair<EliminateGridDirection, EliminateGridDirection>;

// The way in and the way out of each piece, by slot.
constexpr Turn PIECES[] = {{Up, Up},     {Up, Left}, {Up, Right},  {Down, Down},   {Down, Left}, {Down, Right},
                           {Left, Left}, {Left, Up}, {Left, Down}, {Right, Right}, {Right, Up},  {Right, Down}};

// Of cells in one row or column, however far apart; `None` for any others.
EliminateGridDirection Bearing(GridHandle from, GridHandle to) {
    const GridPlace offset = to->Place() - from->Place();
    return DirectionOf({std::clamp(offset.h, -1, 1), std::clamp(offset.w, -1, 1)});
}

} // namespace

void EliminateRoadTransfer::Describe(Fields& fields) {
    fields.Required("roadSceneObjects", roadSceneObjects);
    fields("arrows", arrows);
}

void EliminateRoadTransfer::Initialize(GridHandle pre, GridHandle origin, GridHandle destination) {
    originGrid = origin;
    destinationGrid = destination;
    incoming = Bearing(pre, origin);
    outgoing = Bearing(origin, destination);
    if (const auto slot = PieceSlot())
        roadSceneObjects[*slot]->SetActive(true);
    if (arrows && EliminateGrid::IsNeighbor(origin, destination)) {
        PlaceUnder(*arrows, Owner(), CellStep(outgoing) / 2.0f, AngleFromDown(outgoing));
        arrows->SetActive(true);
    }
}

std::optional<int> EliminateRoadTransfer::PieceSlot() const {
    // The ends of an open road fit no piece, and show the straight one against their way out.
    const Turn end{Opposite(outgoing), Opposite(outgoing)};
    for (const Turn& turn : {Turn{incoming, outgoing}, end})
        if (const auto piece = std::ranges::find(PIECES, turn); piece != std::end(PIECES))
            return static_cast<int>(piece - std::begin(PIECES));
    return std::nullopt;
}

Routine EliminateRoadTransfer::Slide() {
    originGrid->Lock();
    destinationGrid->Lock();
    const Vec2 end = destinationGrid->Position();
    // The contents of an open road's head come in again from behind its tail.
    const Vec2 start = EliminateGrid::IsNeighbor(originGrid, destinationGrid)
                           ? originGrid->Position()
                           : end - CellStep(destinationGrid->RoadTransfer()->outgoing);

    for (Vec2 position = start; position != end;) {
        position = MoveTowards(position, end, Time::Delta() * EliminateMoveConfig::Instance().roadMoveSpeed);
        MoveAllItems(position);
        co_await NextFrame();
    }
    MoveAllItems(end);
    originGrid->UnLock();
    destinationGrid->UnLock();
}

void EliminateRoadTransfer::MoveAllItems(Vec2 position) {
    for (const auto& item : originGrid->GetAllItems())
        if (item)
            item->Owner().SetPosition(position);
}

void EliminateRoadTransfer::ReplaceItems(const EliminateGrid::Slots& slots) {
    for (int layer = 0; layer < EliminateGrid::MAX_LAYER_NUMBER; ++layer) {
        destinationGrid->RemoveItem(static_cast<EliminateLayer>(layer), false);
        if (const auto& item = slots[layer]) {
            destinationGrid->ReplaceItem(item, false, false, false);
            // Grass and viruses are drawn by overlays, which must follow them.
            destinationGrid->GetParentPage()->SetGrassShowModuleDirty(item->GetItemType());
        }
    }
    destinationGrid->OnItemChanged();
}

} // namespace EliminateModule
