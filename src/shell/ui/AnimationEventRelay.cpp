/*
 * Sends each message it receives on to the target with the same name and argument, and marks it as
 * answered only when that send reports success.
 */
#include "shell/ui/AnimationEventRelay.h"

#include "engine/core/Fields.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(AnimationEventRelay);

void AnimationEventRelay::Describe(engine::Fields& f) {
    f.Required("target", target);
}

void AnimationEventRelay::Answer(engine::Message& m) {
    if (target->Send(m.Name(), m.Argument()))
        m.Is(m.Name()); // counts it as answered
}

} // namespace Tessel::Framework::MatchGame
