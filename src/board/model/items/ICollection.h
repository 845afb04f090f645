#pragma once

#include "board/model/BoardHandles.h"

// The collectibles of an activity: small icons that ride on plain pieces and count when the piece is hit.
namespace EliminateModule {

struct CollectionCounter;
struct CollectionInfo;

class ICollection {
public:
    virtual ~ICollection() = default;

    virtual void AttachTo(ItemHandle piece) = 0;
    virtual void Born() = 0;
    // Takes it out of play without counting it.
    virtual void Hide() = 0;
    // Collects it, if it is active.
    virtual void Destroy() = 0;
    virtual void SetManager(ManagerHandle manager) = 0;
    virtual bool IsActive() const = 0;
};

// Decides which pieces get a collectible, and counts them.
class ICollectionItemCreator {
public:
    virtual ~ICollectionItemCreator() = default;

    // Starts a level; null means that no activity runs.
    virtual void SetCollectionData(const CollectionInfo* info) = 0;
    virtual void OnCollectionBorn(const ICollection* collectible) = 0;
    virtual void OnCollectionDestroy(const ICollection* collectible) = 0;
    virtual bool ShouldCreateCollectionItem() = 0;
    virtual int GetInitialCollectionCount() const = 0;
    virtual CollectionCounter GetCollectionCounter() const = 0;
    // Gives the piece a collectible, not yet born, unless it carries one.
    virtual void Attach(ItemHandle piece, ManagerHandle manager) = 0;
};

} // namespace EliminateModule
