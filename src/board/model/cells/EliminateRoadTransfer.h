#pragma once

#include "board/model/cells/EliminateGrid.h"

namespace EliminateModule {

// One cell of a conveyor road. It shows the piece of road that fits, and slides its cell's items on to the next cell.
class EliminateRoadTransfer : public engine::Component {
public:
    // "roadSceneObjects": the twelve pieces, named by the way that items travel in and then out: up-up, up-left,
    // up-right, down-down, down-left, down-right, left-left, left-up, left-down, right-right, right-up, right-down.
    // "arrows": a picture that points down, shown on the edge over which items leave.
    void Describe(engine::Fields& fields) override;

    void Initialize(GridHandle pre, GridHandle origin, GridHandle destination);
    GridHandle OriginGrid() const { return originGrid; }
    // The slot of the piece that is shown, if any.
    std::optional<int> PieceSlot() const;

    // Only moves the pictures; the road hands the items on once all its cells are done.
    void StartTransfer() { slide = StartRoutine(Slide()); }
    bool IsSliding() const { return static_cast<bool>(slide); }
    void ReplaceItems(const EliminateGrid::Slots& slots);

private:
    engine::Routine Slide();
    void MoveAllItems(engine::Vec2 position);

    std::array<ObjectHandle, 12> roadSceneObjects;
    ObjectHandle arrows;
    engine::RoutineHandle slide;
    GridHandle originGrid;
    GridHandle destinationGrid;
    EliminateGridDirection incoming = EliminateGridDirection::None;
    EliminateGridDirection outgoing = EliminateGridDirection::None;
};

} // namespace EliminateModule
