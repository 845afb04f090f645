#pragma once

#include "board/model/level/EliminateGridData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

class EliminateGrid;
class EliminateItem;

// A way off the board, one cell beyond its own, for pieces of certain kinds.
class EliminateExit : public engine::Component {
public:
    void InitialExit(EliminateGrid& grid, const EliminateExitData& data);
    bool Exit(const EliminateItem& item) const;
    // The arrow that shows the player where pieces leave.
    const engine::Object& Marker() const { return *exitGO; }
    engine::Vec2 MarkerPosition() const;

private:
    std::vector<EliminateItemType> outTypes;
    engine::Handle<engine::Object> exitGO;
};

} // namespace EliminateModule
