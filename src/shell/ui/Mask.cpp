/*
 * Plays "Fade" on each enable and answers the message "OnFadeCallBack" with the stored callback,
 * which stays set and can run again after a later fade.
 */
#include "shell/ui/Mask.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/scene/Message.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(Mask);

void Mask::Describe(engine::Fields& f) {
    f.Required("animator", animator);
}

void Mask::Answer(engine::Message& m) {
    if (m.Is("OnFadeCallBack") && onFadeOutAniCallBack)
        onFadeOutAniCallBack();
}

void Mask::OnEnable() {
    animator->Play("Fade");
}

} // namespace Tessel::Framework::MatchGame
