/*
 * Calls one host object and keeps its exceptions away from the game. Report and Ask both go
 * through Call, which turns a missing target or an exception into an empty optional, and failures
 * end up in Drop, which logs them. The names of failed methods are global state that all reporters
 * share.
 */
#include "economy/sdk/HostReporter.h"

#include "economy/tracking/OVDataAgent.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace Tessel::Framework::SDK {

namespace {

// Keyed by the method name alone, so the same name on two host objects counts as one method.
struct FailedMethods {
    std::set<std::string, std::less<>> names;
};

// The host's words may quote what it was given, and with it a purchase token.
bool CarriesSecret(const std::vector<HostValue>& arguments) {
    // A text counts as secret when masking would change it, which leaves the rule for what is
    // secret to OVDataAgent.
    return std::ranges::any_of(arguments, [](const HostValue& argument) {
        const auto* text = std::get_if<std::string>(&argument);
        return text && Orvel::OVDataAgent::Masked(*text) != *text;
    });
}

} // namespace

void HostReporter::Report(std::string_view method, const std::vector<HostValue>& arguments) {
    static_cast<void>(Call(method, arguments));
}

bool HostReporter::Ask(std::string_view method, const std::vector<HostValue>& arguments) {
    const std::optional<HostValue> answer = Call(method, arguments);
    if (!answer)
        return false;
    if (const bool* yes = std::get_if<bool>(&*answer))
        return *yes;
    // This counts as a failure of the method too, so a later exception from it is only a warning.
    Drop(method, "it answered with something that is not a yes or no, which counts as no");
    return false;
}

std::optional<HostValue> HostReporter::Call(std::string_view method, const std::vector<HostValue>& arguments) {
    if (!target)
        return std::nullopt;
    try {
        return target->Call(method, arguments);
    } catch (const std::exception& error) {
        // The whole error text is withheld, as the secret could stand anywhere in it.
        Drop(method, CarriesSecret(arguments) ? "***" : error.what());
        return std::nullopt;
    }
}

void HostReporter::Drop(std::string_view method, std::string_view why) {
    // The insertion succeeds only for a name not yet in the set, which makes the first failure an
    // error and later ones warnings.
    const bool first = Global<FailedMethods>().names.emplace(method).second;
    const LogLevel level = first ? LogLevel::Error : LogLevel::Warning;
    Log::Write(level, Format("The host's {} failed, and the call is dropped: {}", method, why));
}

} // namespace Tessel::Framework::SDK
