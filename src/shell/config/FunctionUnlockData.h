// The condition under which each optional feature opens.
#pragma once

#include "shell/config/ConfigureDataBase.h"

namespace Tessel::Framework::MatchGame {

// Only the id is required in the file; the other numbers are optional and default to 0.
struct FunctionUnlockRow {
    int id = 0;
    int UnlockCondictionType = 0;
    int UnlockCondictionNum = 0; // the threshold
    int ConnectType = 0;
    int ConnectID = 0;

    // The base class indexes the rows by this value and throws when two share it.
    int Key() const { return id; }
    FunctionUnlockRow Clone() const { return *this; }
    void Describe(engine::Fields& f) {
        f.Required("id", id);
        f("UnlockCondictionType", UnlockCondictionType);
        f("UnlockCondictionNum", UnlockCondictionNum);
        f("ConnectType", ConnectType);
        f("ConnectID", ConnectID);
    }
};

class FunctionUnlockData : public ConfigureDataBase<FunctionUnlockRow> {
public:
    // ConfigDataService builds the file's path from this name and the suffix .asset.
    static constexpr std::string_view Name = "FunctionUnlockData";
};

} // namespace Tessel::Framework::MatchGame
