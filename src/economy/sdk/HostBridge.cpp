/*
 * Finds the host's classes and objects and reads its JSON records. Lookups start from the current
 * host and give null where a link is missing; the Expect variants also log an error, but only when
 * there is a host. The record readers throw on malformed input instead, so their callers must be
 * ready to catch.
 */
#include "economy/sdk/HostBridge.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

using namespace engine;

namespace Tessel::Framework::SDK::HostBridge {

HostRef FindClass(std::string_view name) {
    Host* host = Host::Current();
    return host ? host->FindClass(name) : nullptr;
}

namespace {

// A field that throws and a field that holds something other than an object both give null, so
// callers have a single case to test.
HostRef ObjectIn(HostObject& owner, std::string_view field) {
    try {
        const HostValue value = owner.Field(field);
        if (const HostRef* object = std::get_if<HostRef>(&value))
            return *object;
    } catch (const std::exception&) {
        // That is how a host says that it has no such field.
    }
    return nullptr;
}

} // namespace

HostRef Activity() {
    const HostRef player = FindClass(PlayerClass);
    return player ? ObjectIn(*player, ActivityField) : nullptr;
}

HostRef ExpectClass(std::string_view name) {
    HostRef found = FindClass(name);
    if (!found && Host::Current())
        Log::Error("The host has no class {}", name);
    return found;
}

HostRef ExpectAdInvoker() {
    if (!Host::Current())
        return nullptr;
    // The invoker is reached through the activity, so the log names the first of the two that is
    // missing. A missing player class also shows up as a missing activity.
    const HostRef activity = Activity();
    HostRef invoker = activity ? ObjectIn(*activity, AdInvokerField) : nullptr;
    if (!activity)
        Log::Error("The host has no activity");
    else if (!invoker)
        Log::Error("The host's activity has no {}", AdInvokerField);
    return invoker;
}

Json ParseRecord(std::string_view text) {
    Json record = Json::Parse(text);
    if (!record.IsObject())
        throw Error("The host sent something that is not a record");
    return record;
}

std::string TextOf(const Json& record, std::string_view key) {
    const Json& value = record[key];
    if (value.IsNull())
        return {};
    // A number becomes its JSON text, so 5 is read as "5".
    return value.IsNumber() ? value.Dump() : value.AsString();
}

int IntOf(const Json& record, std::string_view key) {
    const Json& value = record[key];
    return value.IsNull() ? 0 : value.AsInt();
}

} // namespace Tessel::Framework::SDK::HostBridge
