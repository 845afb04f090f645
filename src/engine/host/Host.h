#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class HostObject;
using HostRef = std::shared_ptr<HostObject>;
// Mind that a string literal must be given as a `std::string`.
using HostValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, HostRef>;

// A class or an object on the host's side. A class's fields and methods are its static ones. An unknown name throws.
class HostObject {
public:
    virtual ~HostObject() = default;
    virtual HostValue Field(std::string_view name) = 0;
    virtual HostValue Call(std::string_view method, const std::vector<HostValue>& arguments = {}) = 0;
};

// The program around the game, which owns advertising, payments and the like. The game calls into it by name, and it
// answers with text messages to named scene objects.
class Host {
public:
    virtual ~Host() = default;

    // The one that the application was given; null when there is none.
    static Host* Current();
    static void SetCurrent(std::shared_ptr<Host> host);

    // Null when the host has no such class.
    virtual HostRef FindClass(std::string_view name) = 0;

    // Queues a `Message` for the scene object of that name.
    void Post(std::string object, std::string method, std::string text);
    // Between frames. A message that nobody answers, or whose receiver throws, is logged.
    void DeliverMessages();

private:
    struct Posted {
        std::string object, method, text;
    };
    std::vector<Posted> queue;
};

} // namespace engine
