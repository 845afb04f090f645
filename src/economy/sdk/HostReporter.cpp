#include "economy/sdk/HostReporter.h"

#include "economy/tracking/OVDataAgent.h"
#include "engine/core/Log.h"

#include <algorithm>

using namespace engine;

namespace Tessel::Framework::SDK {

namespace {

// The host's words may quote what it was given, and with it a purchase token.
bool CarriesSecret(const std::vector<HostValue>& arguments) {
    return std::ranges::any_of(arguments, [](const HostValue& argument) {
        const auto* text = std::get_if<std::string>(&argument);
        return text && Orvel::OVDataAgent::Masked(*text) != *text;
    });
}

} // namespace

void HostReporter::Report(std::string_view method, const std::vector<HostValue>& arguments) {
    if (!target)
        return;
    try {
        target->Call(method, arguments);
    } catch (const std::exception& error) {
        const LogLevel level = failed.emplace(method).second ? LogLevel::Error : LogLevel::Warning;
        Log::Write(level, Format("The host's {} failed, and what it was told is dropped: {}", method,
                                 CarriesSecret(arguments) ? "***" : error.what()));
    }
}

} // namespace Tessel::Framework::SDK
