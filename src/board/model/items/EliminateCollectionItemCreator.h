#pragma once

#include "board/model/items/ICollection.h"
#include "board/play/results/CollectionInfo.h"

namespace EliminateModule {

// Hands out collectibles within the limits that the activity sets for the level and for the board at one time.
class EliminateCollectionItemCreator : public ICollectionItemCreator {
public:
    void SetCollectionData(const CollectionInfo* info) override;
    void OnCollectionBorn(const ICollection* collectible) override;
    void OnCollectionDestroy(const ICollection* collectible) override;
    bool ShouldCreateCollectionItem() override;
    int GetInitialCollectionCount() const override { return collectionInfo.Amount; }
    CollectionCounter GetCollectionCounter() const override;
    void Attach(ItemHandle piece, ManagerHandle manager) override;
    void Reset();

private:
    static constexpr CollectionInfo DefaultCollectionInfo{.MissionId = -1};

    CollectionInfo collectionInfo = DefaultCollectionInfo;
    int collectionBornCount = 0;
    int collectionDestroyCount = 0;
};

} // namespace EliminateModule
