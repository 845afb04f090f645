#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateGridData.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace EliminateModule {

// Decides the kind of every piece that enters the board at one side of a cell: first the level's scripted drops, then
// a weighted draw within the caps and floors that the level sets.
class EliminateSpawn : public engine::Component {
public:
    void InitialSpawner(ManagerHandle driver, GridHandle grid, const EliminateSpawnData& data);
    // The new piece, and its cover when it gets one. Empty when nothing may come now.
    ItemList Spawn();

private:
    struct Kind {
        EliminateItemType type;
        int rate;
        int mustExistThreshold; // it comes at once while the page has fewer
        int sameTimeThreshold;  // when above 0, it does not come while the page has that many
        bool lessThanTargetCount;
    };

    bool IsFreezed(const Kind& kind, int onPage) const;
    EliminateItemType Draw(const std::vector<Kind>& kinds, EliminateItemType banned) const;
    EliminateItemType RepeatedColour() const;
    void Remember(EliminateItemType type);
    ItemHandle Place(EliminateItemType type);
    void AttchCollectionIfNeed(EliminateItemType type, EliminateItem& item);
    ItemList WinnedSpwan();

    std::vector<EliminateItemType> certainTypes;
    std::size_t certainIndex = 0;
    std::vector<Kind> spawnTypes;
    std::vector<Kind> upSpawnTypes; // covers
    bool breakTripple = true;
    // The latest first. Whatever is no plain colour is remembered as `None`.
    std::array<EliminateItemType, 2> lastSpawnerdTwo{};
    ManagerHandle manager;
    GridHandle belongGrid;
};

} // namespace EliminateModule
