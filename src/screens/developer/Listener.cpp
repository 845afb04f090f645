/*
 * Subscribes to the event kind chosen in m_EventTypeDefine while enabled, and logs its sender and
 * text.
 */
#include "screens/developer/Listener.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace PublicTools_Kelvast {

using namespace engine;

ENGINE_COMPONENT(Listener);

void Listener::Describe(Fields& f) {
    f("m_EventTypeDefine", m_EventTypeDefine);
}

void Listener::OnEnable() {
    EventCenterSimple::instance().AddListener(m_EventTypeDefine, this, &Listener::Message);
}

// Removal uses the current m_EventTypeDefine, so it must not change while the component is
// enabled.
void Listener::OnDisable() {
    EventCenterSimple::instance().RemoveListener(m_EventTypeDefine, this, &Listener::Message);
}

void Listener::Message(const void* sender, const EventArgs* args) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* text =
        args && !args->eventParams.empty() ? std::any_cast<std::string>(&args->eventParams.front()) : nullptr;
    Log::Info("Self {} ,Sender {} ,Message {} ,MessageType {}", Owner().Name(), sender, text ? *text : "",
              EnumName(m_EventTypeDefine));
}

} // namespace PublicTools_Kelvast
