// Starts all home-screen hints that are due, together, and tells when the last of them is over.
#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace Tessel::Framework::MatchGame {

class ServiceHintEntity;

class ServiceHintService {
public:
    void AddHintEntity(engine::Handle<ServiceHintEntity> entity) { serviceHintEntities.push_back(entity); }
    bool ContainsEntity(engine::Handle<ServiceHintEntity> entity) const;
    // Drops the entities that were destroyed.
    void CheckHintEntities();
    // `onComplete` runs once; inside this call when nothing flies. Throws, before anything has started, when an entity
    // has no provider.
    void Begin(std::function<void()> onComplete);

private:
    std::vector<engine::Handle<ServiceHintEntity>> serviceHintEntities;
};

} // namespace Tessel::Framework::MatchGame
