#pragma once

#include "engine/core/Json.h"

#include <string_view>
#include <type_traits>

namespace engine {

// A call by name, from an animation event or from the host, to the components of one object:
//
//     void Answer(engine::Message& m) override { m.On("OnHideDone", this, &Panel::OnHideDone); }
//
// The method takes nothing, or the message's argument as a text, an `int` or a `float`.
class Message {
public:
    Message(std::string_view name, const Json& argument) : name(name), argument(argument) {}

    std::string_view Name() const { return name; }
    const Json& Argument() const { return argument; }
    bool WasAnswered() const { return answered; }

    // True when this is the named message, which then counts as answered.
    bool Is(std::string_view wanted) {
        answered = answered || name == wanted;
        return name == wanted;
    }

    template <class Receiver, class Class, class Result>
    void On(std::string_view wanted, Receiver* receiver, Result (Class::*method)()) {
        if (Is(wanted))
            (receiver->*method)();
    }

    template <class Receiver, class Class, class Result, class Param>
    void On(std::string_view wanted, Receiver* receiver, Result (Class::*method)(Param)) {
        if (!Is(wanted))
            return;
        if constexpr (std::is_arithmetic_v<Param> || std::is_enum_v<Param>)
            (receiver->*method)(static_cast<Param>(argument.IsNull() ? 0 : argument.AsDouble()));
        else
            (receiver->*method)(argument.IsNull() ? std::string() : argument.AsString());
    }

private:
    std::string_view name;
    const Json& argument;
    bool answered = false;
};

} // namespace engine
