#include "economy/sdk/SDKData.h"

#include "economy/sdk/HostBridge.h"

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

void SDKMsgInfo::SendThrough(engine::HostObject& channel) const {
    if (data)
        channel.Call("BridgeCall", {id, data->ToJson()});
    else
        channel.Call("BridgeCall", {id});
}

} // namespace Tessel::Framework::MatchGame
