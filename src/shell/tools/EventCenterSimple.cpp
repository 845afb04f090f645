#include "shell/tools/EventCenterSimple.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace PublicTools_Kelvast {

using engine::Log;

namespace {

std::string NameOf(EventTypeDefine kind) {
    const std::string_view name = engine::EnumName(kind);
    return name.empty() ? std::to_string(engine::ToInt(kind)) : std::string(name);
}

} // namespace

void Event::Call(const void* sender, const EventArgs* args) const {
    // A copy, because listeners come and go during the call, and this event may go with the last of them.
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& listener : snapshot)
        if (listener.owner.IsAlive())
            listener.callback(sender, args);
}

bool Event::RemoveListener(const Listener& listener) {
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& other) {
        return other.owner == listener.owner && other.method == listener.method;
    });
    if (last != listeners.rend())
        listeners.erase(std::prev(last.base()));
    std::erase_if(listeners, [](const Listener& other) { return !other.owner.IsAlive(); });
    return listeners.empty();
}

void EventCenterSimple::Remove(EventTypeDefine kind, const Event::Listener& listener) {
    const auto entry = EventDict.find(kind);
    // Every window that closes comes through here, so the two routine outcomes stay off the player's terminal.
    if (entry == EventDict.end()) {
        Log::Error("remove listener failed：event {} has not been signed", NameOf(kind));
    } else if (entry->second.RemoveListener(listener)) {
        EventDict.erase(entry);
        Log::Info("{} eventType had been removed and it's Empty", NameOf(kind));
    } else {
        Log::Info("{} eventType had been removed it's not Empty", NameOf(kind));
    }
}

void EventCenterSimple::Invoke(EventTypeDefine kind, const void* sender, const EventArgs* args) const {
    if (const auto entry = EventDict.find(kind); entry != EventDict.end())
        entry->second.Call(sender, args);
    else
        Log::Info("no listener here type :{}", NameOf(kind));
}

void EventCenterSimple::UnInitialize() {
    EventDict.clear();
    Singleton::UnInitialize();
}

} // namespace PublicTools_Kelvast
