#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminatePageData.h"
#include "engine/core/Handle.h"

#include <map>
#include <set>

namespace EliminateModule {

// The items that a page hides under some of its cells. Each appears once, when the piece of its cell is first
// destroyed.
class EliminateHide {
public:
    EliminateHide(ManagerHandle driver, const EliminatePageData& pageData);

    void GenerateItemIfNeed(GridHandle grid);

    bool Exits(int h, int w) const { return hideDataMap.contains({h, w}); }
    bool HasGenerated(int h, int w) const { return generated.contains({h, w}); }
    bool ShouldGenerate(int h, int w) const { return Exits(h, w) && !HasGenerated(h, w); }
    void SetHasGenerated(int h, int w) { generated.insert({h, w}); }
    // Empty for a cell that hides nothing.
    std::span<const EliminateItemType> GetGenerateTypes(int h, int w) const;

private:
    using Key = std::pair<int, int>;

    ManagerHandle manager;
    std::map<Key, std::vector<EliminateItemType>> hideDataMap;
    std::set<Key> generated;
};

} // namespace EliminateModule
