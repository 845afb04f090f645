/*
 * Walks through the values of `EventTypeDefine` and invokes each with a text that names it.
 */
#include "screens/developer/Caller.h"

#include "engine/core/Format.h"
#include "shell/tools/EventCenterSimple.h"

namespace PublicTools_Kelvast {

using namespace engine;

ENGINE_COMPONENT(Caller);

Routine Caller::RaiseAll() {
    co_await Seconds(0.5f);
    for (const auto kind : EnumValues<EventTypeDefine>()) {
        // Lives for one pass of the loop, so a listener must not keep the pointer.
        const auto args = EventArgs::Create({Format("send Message to {}", EnumName(kind))});
        EventCenterSimple::instance().Invoke(kind, this, &args);
    }
}

} // namespace PublicTools_Kelvast
