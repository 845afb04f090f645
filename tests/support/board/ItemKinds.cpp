#include "support/board/ItemKinds.h"

#include "board/model/level/EliminateItemData.h"

namespace EliminateModule::test {

std::vector<EliminateItemType> KindsWithTemplates() {
    using enum EliminateItemType;
    std::vector kinds{Shooter, Scallop,      DevilAngel, Train,  TrainTail, TrainTarget,
                      Linker,  LinkListener, Collector,  DyeBag, DyeOnlyBag};
    // A clapboard is a wall between cells, and a line only a target: their folders hold no item.
    for (const auto kind : engine::EnumValues<EliminateItemType>())
        if (!EliminateItemData::GetItemAssetBasePath(kind).empty() && kind != ClapBoard && kind != Line)
            kinds.push_back(kind);
    return kinds;
}

} // namespace EliminateModule::test
