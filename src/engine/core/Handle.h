#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Names one life of one `Tracked` thing: a slot, and the generation that the slot had then.
class LifeId {
public:
    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const LifeId&) const = default;

private:
    friend class Tracked;
    static const std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// The base of everything that can be held by a `Handle` or own a subscription: objects, components, view-models,
// services. A copy is a new thing with a life of its own. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    LifeId Life() const { return life; }
    bool IsAlive() const { return life.IsAlive(); }

protected:
    // Ends the life before the memory is freed: from now on every handle tests false.
    void Retire();

private:
    LifeId life;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);

// A checked reference that doesn't own. It tests false once its target is destroyed, and following it then throws.
// `T` may be incomplete wherever the handle is only stored, tested or followed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : target(target), life(target ? target->Life() : LifeId()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : Handle(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : target(other.Get()), life(other.Life()) {}
    // For an interface that the tracked thing implements.
    Handle(T* target, LifeId life) : target(target), life(target ? life : LifeId()) {}

    explicit operator bool() const { return life.IsAlive(); }
    // Null when empty or dead.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive())
            ThrowDeadHandle(typeid(T*));
        return *target;
    }

    // Empty when the target is not a `U`.
    template <class U>
    Handle<U> As() const {
        return {dynamic_cast<U*>(Get()), life};
    }

    LifeId Life() const { return life; }
    // A dead handle equals an empty one.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* target = nullptr;
    LifeId life;
};

template <class T>
Handle(T*) -> Handle<T>;

// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
    return [life = owner->Life(), callback = std::move(callback)](auto&&... args) mutable {
        if (life.IsAlive())
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine
