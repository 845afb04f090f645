// What all reactions share.
#include "board/model/effects/EliminateParticle.h"
#include "board/rules/reactions/ReactionSupport.h"

namespace EliminateModule {

using namespace engine;

// Has to run before the other methods, which reach the board through manager. Returns the
// component itself so that the call can be chained.
EliminateReact& EliminateReact::InitialReact(ManagerHandle driver) {
    manager = driver;
    return *this;
}

const GridMatrix& EliminateReact::Grids() const {
    return manager->GetCurrentGrids();
}

EliminateReactInfo EliminateReact::ReactionAlone(ItemHandle item) const {
    return manager->Rules().Combine(item);
}

ItemHandle EliminateReact::NewItem(Kind kind) {
    return EliminateItem::Take(*manager, kind);
}

ObjectHandle EliminateReact::PlaceEffect(std::string_view path, Vec2 position) {
    const ObjectHandle effect = manager->GetEffect(path, false);
    if (effect) {
        effect->SetPosition(position);
        effect->SetActive(true);
    }
    return effect;
}

// Gives null for an empty path, for an effect that cannot be had and for one without an
// EliminateParticle. The object is already active when its particle receives the manager, hook and
// distances.
ObjectHandle EliminateReact::ShowBaseParticle(std::string_view path, Vec2 position, ObjectHandle hook, float distance,
                                              float oppositeDistance) {
    const ObjectHandle effect = path.empty() ? nullptr : PlaceEffect(path, position);
    if (!effect)
        return nullptr;
    const auto particle = effect->Get<EliminateParticle>();
    if (!particle) {
        Log::Error("特效[{}]没有挂在特效脚本！", path);
        return nullptr;
    }
    particle->SetManager(manager);
    particle->SetHook(hook);
    particle->SetDistance(distance, oppositeDistance);
    return effect;
}

ObjectHandle EliminateReact::ShowEffectOf(Kind kind, Vec2 position, float distance, float oppositeDistance) {
    // The effect that is listed for a vertical line without a colour lies flat.
    const Kind shown = kind == Kind::Vertical ? Kind::Vertical1 : kind;
    const ObjectHandle effect =
        ShowBaseParticle(EliminateItemData::GetParticleName(shown), position, nullptr, distance, oppositeDistance);
    // Its last use may have been a wide blast.
    if (effect)
        effect->SetLocalScale(1);
    return effect;
}

void EliminateReact::DelayDoSomething(Callback action, float delay) {
    StartRoutine(DelayDoSomethingCor(std::move(action), delay));
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference to
// the caller's action could dangle after the wait.
Routine EliminateReact::DelayDoSomethingCor(Callback action, float delay) {
    co_await Wait(delay);
    Complete(action);
}

// Flights run on the driver, which outlives this component.
std::function<void(bool)> EliminateReact::WhileFlying(Callback onArrival) {
    return WhileAlive(this, [this, onArrival = std::move(onArrival)](bool hasArrived) {
        // Raised on every call, the arriving one included, because reading the flag clears it.
        somethingFlying = true;
        if (hasArrived)
            onArrival();
    });
}

// All copies of the returned callback share one counter, so with a count of 3 the third call runs
// onComplete, whichever copies were called. With a count of 0 nothing here runs it, so a caller
// with an empty list must complete by itself.
EliminateReact::Callback EliminateReact::AfterAll(std::size_t count, Callback onComplete) {
    if (!onComplete)
        return {};
    return [pending = std::make_shared<std::size_t>(count), onComplete = std::move(onComplete)] {
        if (--*pending == 0)
            onComplete();
    };
}

float EliminateReact::StaggerDelay(float stagger) {
    return stagger > 0 ? Random::Range(0.0f, stagger) : NO_DELAY;
}

// Calling an empty std::function throws, and AfterAll returns an empty one when there is nothing
// to run, hence the test.
void EliminateReact::Complete(const Callback& onComplete) {
    if (onComplete)
        onComplete();
}

} // namespace EliminateModule
