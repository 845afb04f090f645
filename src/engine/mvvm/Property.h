#pragma once

#include "engine/core/Event.h"

#include <tuple>

namespace engine {

// A value that tells when it changes. View-models keep these as public members and simply assign to them.
template <class T>
class Property {
public:
    Property() = default;
    Property(T initial) : value(std::move(initial)) {}
    Property(const Property&) = delete;

    const T& Get() const { return value; }
    operator const T&() const { return value; }

    // An equal value tells nobody.
    void Set(T newValue) {
        if constexpr (std::equality_comparable<T>)
            if (value == newValue)
                return;
        value = std::move(newValue);
        changed.Raise();
    }
    Property& operator=(T newValue) {
        Set(std::move(newValue));
        return *this;
    }

    // Calls back after every change, for as long as the owner lives.
    void Observe(const Tracked* owner, std::function<void()> callback) const {
        changed.Subscribe(owner, std::move(callback));
    }

private:
    T value{};
    mutable Event<> changed;
};

// What a view can be bound to: a property, a list, or a value derived from those.
template <class Source>
concept Observable = requires(const Source& source) {
    source.Get();
    source.Observe(nullptr, [] {});
};

// A function of some properties, which must outlive it. It changes when any of them does.
template <class Function, Observable... Inputs>
class Derived {
public:
    explicit Derived(Function function, const Inputs&... inputs) : function(std::move(function)), inputs(&inputs...) {}

    auto Get() const {
        return std::apply([this](const auto*... input) { return function(input->Get()...); }, inputs);
    }
    void Observe(const Tracked* owner, const std::function<void()>& callback) const {
        std::apply([&](const auto*... input) { (input->Observe(owner, callback), ...); }, inputs);
    }

private:
    Function function;
    std::tuple<const Inputs*...> inputs;
};

inline auto Not(const Property<bool>& flag) {
    return Derived(std::logical_not<>(), flag);
}

} // namespace engine
