/*
 * Keeps the home-screen hints and starts the due ones as one run, with a shared counter that finds
 * the last to finish.
 */
#include "screens/home/ServiceHintService.h"

#include "engine/core/Error.h"
#include "screens/home/IServiceHintProvider.h"
#include "screens/home/ServiceHintEntity.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

bool ServiceHintService::ContainsEntity(Handle<ServiceHintEntity> entity) const {
    return std::ranges::find(serviceHintEntities, entity) != serviceHintEntities.end();
}

void ServiceHintService::CheckHintEntities() {
    std::erase_if(serviceHintEntities, [](const auto& entity) { return !entity; });
}

void ServiceHintService::Begin(std::function<void()> onComplete) {
    CheckHintEntities();
    // Collected first, so that a missing provider is found before any flight has begun.
    std::vector<Handle<ServiceHintEntity>> due;
    for (const auto& entity : serviceHintEntities) {
        if (!entity->Provider())
            throw Error("The hint {} has no provider.", entity->Owner().Path());
        if (entity->Provider()->NeedToHint())
            due.push_back(entity);
    }

    // This call counts as one more flight, so that a hint that ends at once can't finish the run early.
    const auto finishOne = [left = std::make_shared<std::size_t>(due.size() + 1), onComplete = std::move(onComplete)] {
        // Copies of this function share one counter. With two hints due it starts at 3: each
        // flight takes one, the call below the loop the third, and whoever reaches 0 runs
        // `onComplete`.
        if (--*left == 0 && onComplete)
            onComplete();
    };
    for (const auto& entity : due)
        entity->StartHintAnimation(finishOne);
    finishOne();
}

} // namespace Tessel::Framework::MatchGame
