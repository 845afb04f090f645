#pragma once

#include "board/model/BoardHandles.h"
#include "engine/scene/Component.h"

#include <functional>

namespace EliminateModule {

class EliminatePage;
class EliminateRoadTransfer;
struct EliminateRoadData;

// A conveyor road. After each move everything in its cells, in all layers, goes one cell towards the head of the
// road, and the contents of the head go round to the tail.
class EliminateRoad : public engine::Component {
public:
    using Completion = std::function<void(EliminateRoad& road, bool moved)>;

    void InitRoad(const EliminatePage& page, const EliminateRoadData& data);

    int TransferCount() const { return static_cast<int>(roadTransfers.size()); }
    // None for an index outside the road.
    engine::Handle<EliminateRoadTransfer> GetTransfer(int index) const;
    bool IsTransfering() const { return isTransfering; }
    // False while a piece or cover that freezes falling stands on the road.
    bool CanTransfer() const;
    // Reports at once when the road can't move.
    void StartTransfer(Completion onComplete);

private:
    engine::Routine Transfer(Completion onComplete);
    void ReplaceAllGridItems();

    std::vector<engine::Handle<EliminateRoadTransfer>> roadTransfers;
    bool isTransfering = false;
};

} // namespace EliminateModule
