// The publish and subscribe hub through which the inventory tells windows and the board that a count was written.
//
//     EventCenterSimple::instance().AddListener(EventTypeDefine::BuyGold, this, &Shop::OnGoldChanged);
//
// The method takes `(const void* sender, const EventArgs* args)`, or nothing. A subscription ends with its owner.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/NamedEnum.h"
#include "shell/tools/Singleton.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace PublicTools_Kelvast {

NAMED_ENUM(EventTypeDefine, BuyGold, BuyDiamond, BuyStrength, BuyPreTools, BuyToolsInGame, AdventureSuccess = 1000,
           AdventureFail, GiveUpDetect, AdventureLevelUp, AdventureActiveEnded = 2001, ChestCollectFlied,
           StarChestOpen);

struct EventArgs {
    std::vector<std::any> eventParams;

    static EventArgs Create(std::vector<std::any> params) { return {std::move(params)}; }
};

template <class... Args>
using CallBack = std::function<void(Args...)>;

// The listeners of one kind of event, in the order of subscription.
class Event {
public:
    // Two listeners are the same when they are the same method of the same object.
    struct Listener {
        engine::LifeId owner;
        std::string method;
        CallBack<const void*, const EventArgs*> callback;
    };

    void Call(const void* sender, const EventArgs* args) const;
    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    // Removes the last equal listener. True when none is left.
    bool RemoveListener(const Listener& listener);

private:
    std::vector<Listener> listeners;
};

class EventCenterSimple : public Singleton<EventCenterSimple> {
public:
    template <class Owner, class Method>
    void AddListener(EventTypeDefine kind, Owner* owner, Method method) {
        EventDict[kind].AddListener(Bind(owner, method));
    }
    template <class Owner, class Method>
    void RemoveListener(EventTypeDefine kind, Owner* owner, Method method) {
        Remove(kind, Bind(owner, method));
    }
    // What a listener throws reaches the caller, and the listeners after it are not called.
    void Invoke(EventTypeDefine kind, const void* sender, const EventArgs* args = nullptr) const;
    void UnInitialize() override;

private:
    template <class Owner, class Method>
    static Event::Listener Bind(Owner* owner, Method method) {
        return {owner->Life(), std::string(reinterpret_cast<const char*>(&method), sizeof method),
                [owner, method]([[maybe_unused]] const void* sender, [[maybe_unused]] const EventArgs* args) {
                    if constexpr (std::is_invocable_v<Method, Owner*>)
                        (owner->*method)();
                    else
                        (owner->*method)(sender, args);
                }};
    }
    void Remove(EventTypeDefine kind, const Event::Listener& listener);

    std::map<EventTypeDefine, Event> EventDict;
};

} // namespace PublicTools_Kelvast
