#include "economy/sdk/HostBridge.h"

#include "engine/core/Error.h"

using namespace engine;

namespace Tessel::Framework::SDK::HostBridge {

HostRef FindClass(std::string_view name) {
    Host* host = Host::Current();
    return host ? host->FindClass(name) : nullptr;
}

HostRef Activity() {
    const HostRef player = FindClass(PlayerClass);
    return player ? std::get<HostRef>(player->Field(ActivityField)) : nullptr;
}

HostRef RequireClass(std::string_view name) {
    if (HostRef found = FindClass(name))
        return found;
    throw Error("The host has no class {}", name);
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
    return value.IsNumber() ? value.Dump() : value.AsString();
}

int IntOf(const Json& record, std::string_view key) {
    const Json& value = record[key];
    return value.IsNull() ? 0 : value.AsInt();
}

} // namespace Tessel::Framework::SDK::HostBridge
