/*
 * Decides whether another collectible may appear, from counts of those born and destroyed, and
 * fits new ones to pieces. Attaching does not count; the counts move only when a birth or a
 * collection is reported.
 */
#include "board/model/items/EliminateCollectionItemCreator.h"

#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateConst.h"
#include "board/play/EliminateManager.h"
#include "engine/core/Random.h"

namespace EliminateModule {

// Starts the counts afresh, so it belongs before the first birth of a level. Null selects the
// defaults.
void EliminateCollectionItemCreator::SetCollectionData(const CollectionInfo* info) {
    Reset();
    collectionInfo = info ? *info : DefaultCollectionInfo;
}

void EliminateCollectionItemCreator::OnCollectionBorn(const ICollection* collectible) {
    if (collectible)
        ++collectionBornCount;
}

void EliminateCollectionItemCreator::OnCollectionDestroy(const ICollection* collectible) {
    if (collectible)
        ++collectionDestroyCount;
}

bool EliminateCollectionItemCreator::ShouldCreateCollectionItem() {
    // With Total 10, Most 3, 5 born and 2 destroyed, 3 are on the board and the answer is no;
    // after one more is destroyed, the random roll against Weight decides.
    const int onBoard = collectionBornCount - collectionDestroyCount;
    return collectionBornCount < collectionInfo.Total && static_cast<float>(onBoard) < collectionInfo.Most &&
           engine::Random::Range(0, 100) < collectionInfo.Weight;
}

CollectionCounter EliminateCollectionItemCreator::GetCollectionCounter() const {
    return {collectionInfo.MissionId, collectionDestroyCount};
}

void EliminateCollectionItemCreator::Attach(ItemHandle piece, ManagerHandle manager) {
    if (!piece || piece->HasCollection())
        return;
    const auto collectible = manager->GetInstance(EliminateConst::COLLECTION_ITEM, true)->Get<ICollection>();
    collectible->SetManager(manager);
    piece->SetCollection(collectible);
}

void EliminateCollectionItemCreator::Reset() {
    collectionBornCount = 0;
    collectionDestroyCount = 0;
}

} // namespace EliminateModule
