/*
 * Brings the animator in line with skinID when enabled and then checks it every frame. SetSkinID
 * therefore only stores a number, which reaches the animator on a later frame.
 */
#include "board/presentation/items/EliminateAnimatorSkin.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateAnimatorSkin);

void EliminateAnimatorSkin::Describe(Fields& f) {
    f("skinID", skinID);
    f.Required("animator", animator);
}

void EliminateAnimatorSkin::OnEnable() {
    animator->SetInteger("skinID", skinID);
    animator->SetTrigger("reset");
}

void EliminateAnimatorSkin::OnFrame(float) {
    // Compares with the animator's own value, so a parameter changed from elsewhere is put right
    // too.
    if (animator->GetInteger("skinID") == skinID)
        return;
    animator->SetTrigger("reset");
    animator->SetInteger("skinID", skinID);
}

} // namespace EliminateModule
