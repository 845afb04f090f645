/*
 * Turns the animation event into a call of the stored function, or into switching the animator
 * off.
 */
#include "board/presentation/effects/CheckCallBack.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(CheckCallBack);

// The text must match the event's name exactly, since the method is bound by that string.
void CheckCallBack::Answer(Message& m) {
    m.On("AnimatorCallBack", this, &CheckCallBack::AnimatorCallBack);
}

void CheckCallBack::AnimatorCallBack() {
    // A copy, because the callback may replace itself.
    if (const auto callBack = CallBack)
        return callBack();
    // Reached only without a callback; with one set, the animator is left as it is.
    Log::Info("Animator Close");
    if (const auto animator = Owner().Get<Animator>())
        animator->SetEnabled(false);
}

} // namespace EliminateModule
