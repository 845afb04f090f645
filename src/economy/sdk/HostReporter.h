#pragma once

#include "engine/host/Host.h"

#include <set>
#include <string>
#include <vector>

namespace Tessel::Framework::SDK {

// A class or object of the host that the game only tells what happened: analytics events, attribution tokens,
// statistics and level notices. Nothing that the game does next depends on these calls, so one that fails is logged
// and dropped, and the step that made it goes on: a purchase is still granted, a video still rewarded. A method that
// fails again is only a warning, so that a broken host doesn't bury the log under an error for every event. Without a
// target it calls nothing.
class HostReporter {
public:
    HostReporter() = default;
    explicit HostReporter(engine::HostRef target) : target(std::move(target)) {}

    explicit operator bool() const { return target != nullptr; }
    void Report(std::string_view method, const std::vector<engine::HostValue>& arguments = {});

private:
    engine::HostRef target;
    std::set<std::string, std::less<>> failed;
};

} // namespace Tessel::Framework::SDK
