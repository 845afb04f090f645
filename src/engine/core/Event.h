#pragma once

#include "engine/core/Handle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of listeners, called at once and in the order in which they subscribed. A subscription ends with its owner.
// A call goes to those who were listening when it began, less the owners that have died since, so listeners may come
// and go, and the event itself may be destroyed, during a call. Exceptions pass through to the caller.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(const Tracked* owner, Callback callback) { Add({owner->Life(), {}, std::move(callback)}); }

    template <class Owner, class Class, class Result, class... Params>
    void Subscribe(Owner* owner, Result (Class::*method)(Params...)) {
        Add({owner->Life(), KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    // Ends every subscription of the owner.
    void Unsubscribe(const Tracked* owner) {
        Remove([&](const Listener& listener) { return listener.owner == owner->Life(); });
    }

    template <class Class, class Result, class... Params>
    void Unsubscribe(const Tracked* owner, Result (Class::*method)(Params...)) {
        Remove([&](const Listener& listener) {
            return listener.owner == owner->Life() && listener.method == KeyOf(method);
        });
    }

    void Clear() { listeners.reset(); }

    bool HasListeners() const {
        return listeners &&
               std::any_of(listeners->begin(), listeners->end(), [](const auto& l) { return l->owner.IsAlive(); });
    }

    void Raise(Args... args) const {
        if (const auto snapshot = listeners)
            for (const auto& listener : *snapshot)
                if (listener->owner.IsAlive())
                    listener->callback(args...);
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        LifeId owner;
        MethodKey method;
        Callback callback;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(Listener listener) {
        if (!listener.callback)
            return;
        Remove([](const Listener&) { return false; });
        listeners->push_back(std::make_shared<Listener>(std::move(listener)));
    }

    // Always leaves a new list, which no running call is walking, and drops the dead on the way.
    template <class Predicate>
    void Remove(Predicate unwanted) {
        auto kept = std::make_shared<List>();
        if (listeners)
            for (const auto& listener : *listeners)
                if (listener->owner.IsAlive() && !unwanted(*listener))
                    kept->push_back(listener);
        listeners = std::move(kept);
    }

    std::shared_ptr<List> listeners;
};

} // namespace engine
