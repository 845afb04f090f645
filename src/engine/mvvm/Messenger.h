#pragma once

#include "engine/core/Event.h"

#include <map>
#include <typeindex>

namespace engine {

// Keeps a listener subscribed until it is disposed of, overwritten or destroyed. It may outlive the messenger.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::unique_ptr<Tracked> life) : life(std::move(life)) {}

    explicit operator bool() const { return life != nullptr; }
    void Dispose() { life.reset(); }

private:
    std::unique_ptr<Tracked> life;
};

// Passes messages of any type, at once and in order, to those who listen for exactly that type.
class Messenger {
public:
    // Listens for as long as the owner lives.
    template <class Message>
    void Subscribe(const Tracked* owner, std::function<void(const Message&)> listener) {
        if (listener)
            channels[typeid(Message)].Subscribe(owner, [listener = std::move(listener)](const void* message) {
                listener(*static_cast<const Message*>(message));
            });
    }

    template <class Message, class Owner, class Class>
    void Subscribe(Owner* owner, void (Class::*method)(const Message&)) {
        Subscribe<Message>(owner, [owner, method](const Message& message) { (owner->*method)(message); });
    }

    // Listens for as long as the result is kept.
    template <class Message>
    [[nodiscard]] Subscription Subscribe(std::function<void(const Message&)> listener) {
        auto life = std::make_unique<Tracked>();
        Subscribe<Message>(life.get(), std::move(listener));
        return Subscription(std::move(life));
    }

    // Ends every subscription of the owner.
    void Unsubscribe(const Tracked* owner) {
        for (auto& [type, channel] : channels)
            channel.Unsubscribe(owner);
    }

    template <class Message>
    void Publish(const Message& message) const {
        if (const auto channel = channels.find(typeid(Message)); channel != channels.end())
            channel->second.Raise(&message);
    }

private:
    std::map<std::type_index, Event<const void*>> channels;
};

} // namespace engine
