/*
 * Converts channel messages between JSON text and records, and sends outgoing ones to the host. An
 * optional record travels as a second, serialised argument, so the host receives either two
 * arguments or the id alone.
 */
#include "economy/sdk/SDKData.h"

#include "economy/sdk/HostBridge.h"
#include "economy/sdk/HostReporter.h"

namespace Tessel::Framework::MatchGame {

SDKData SDKData::FromJson(std::string_view text) {
    using namespace SDK::HostBridge;
    const engine::Json record = ParseRecord(text);
    return {IntOf(record, "ID"), IntOf(record, "intValue"), TextOf(record, "stringValue"),
            TextOf(record, "stringValue2")};
}

std::string SDKData::ToJson() const {
    engine::Json record;
    record.Set("ID", ID);
    record.Set("intValue", intValue);
    record.Set("stringValue", stringValue);
    record.Set("stringValue2", stringValue2);
    return record.Dump();
}

// SDKMsgInfo{37}, for instance, goes out as BridgeCall with just 37, with no empty record in place
// of the missing one.
void SDKMsgInfo::SendThrough(SDK::HostReporter& channel) const {
    if (data)
        channel.Report("BridgeCall", {id, data->ToJson()});
    else
        channel.Report("BridgeCall", {id});
}

} // namespace Tessel::Framework::MatchGame
