#pragma once

#include "engine/host/Host.h"

#include <optional>
#include <string>
#include <vector>

namespace Tessel::Framework::SDK {

// A class or object of the host, called so that nothing it does can stop the game. No step of the game hangs on a
// call: what the host has to say comes back later as a message, or is a yes or no. So a call that fails is logged and
// dropped, and the step that made it goes on: a purchase is still granted, a level still won. A question that fails,
// or is answered with anything but a yes or no, is a no. A method that fails again, through this reporter or another,
// is only a warning, so that a broken host doesn't bury the log under an error for every event. Without a target it
// calls nothing, and every answer is no.
class HostReporter {
public:
    HostReporter() = default;
    explicit HostReporter(engine::HostRef target) : target(std::move(target)) {}

    explicit operator bool() const { return target != nullptr; }
    void Report(std::string_view method, const std::vector<engine::HostValue>& arguments = {});
    bool Ask(std::string_view method, const std::vector<engine::HostValue>& arguments = {});

private:
    // Empty when it failed.
    std::optional<engine::HostValue> Call(std::string_view method, const std::vector<engine::HostValue>& arguments);
    static void Drop(std::string_view method, std::string_view why);

    engine::HostRef target;
};

} // namespace Tessel::Framework::SDK
