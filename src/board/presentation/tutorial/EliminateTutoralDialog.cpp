/*
 * Shows a text and plays the opening animation of a tutorial dialog. `SetAnimatorController` has
 * to run before `Open`, which uses the animator stored there. The end comes back as a message,
 * which `Answer` ties to `OnOpenAnimationEnd`.
 */
#include "board/presentation/tutorial/EliminateTutoralDialog.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateTutoralDialog);

void EliminateTutoralDialog::Describe(Fields& f) {
    f.Required("info", info);
}

void EliminateTutoralDialog::Answer(Message& m) {
    m.On("OnOpenAnimationEnd", this, &EliminateTutoralDialog::OnOpenAnimationEnd);
}

void EliminateTutoralDialog::SetInfo(std::string text) {
    info->SetText(std::move(text));
}

void EliminateTutoralDialog::SetAnimatorController(std::string_view controllerPath) {
    animator = Owner().GetOrAdd<Animator>();
    animator->LoadController(controllerPath);
}

void EliminateTutoralDialog::Open(std::function<void()> onOpened) {
    openCallback = std::move(onOpened);
    animator->CrossFade("Open", 0);
}

void EliminateTutoralDialog::OnOpenAnimationEnd() {
    // Taken out before it is called, so it runs once, and it may call `Open` with a new callback
    // without losing that one.
    if (const auto callback = std::exchange(openCallback, {}))
        callback();
}

} // namespace EliminateModule
