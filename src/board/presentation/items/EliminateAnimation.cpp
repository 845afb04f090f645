/*
 * Links named animations to listeners that want to know when they end. A listener's pointer is its
 * key: the action added under it runs when OnAnimationDone raises the event, until
 * RemoveAnimationDoneListener is called with the same pointer.
 */
#include "board/presentation/items/EliminateAnimation.h"

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateRigAnimation);

void EliminateAnimation::Describe(Fields& f) {
    f("animationGO", animationGO);
}

void EliminateAnimation::AddAnimationDoneListener(const Tracked* listener, std::function<void()> action) {
    animationDoneAction.Subscribe(listener, std::move(action));
}

void EliminateRigAnimation::Play(std::string_view) {
    throw Error("EliminateRigAnimation::Play is not implemented");
}

void EliminateRigAnimation::Pause() {
    throw Error("EliminateRigAnimation::Pause is not implemented");
}

void EliminateRigAnimation::Stop() {
    throw Error("EliminateRigAnimation::Stop is not implemented");
}

} // namespace EliminateModule
