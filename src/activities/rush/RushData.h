#pragma once

#include "shell/config/ConfigureDataBase.h"

#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

struct RushRow {
    void Describe(engine::Fields& fields);
    // Derives `propIDs`. Throws an error that names the row when the text is malformed.
    void Parse();
    int Key() const { return type; }

    int type = 0; // the rush level
    int ID = 0;
    std::string reward; // item packs, "id|id"
    int amount = 0;     // the wins in a row that reach this level
    std::vector<int> propIDs;
    int icon = 0;
};

// The levels of a winning streak, from 1 upwards, and the boosters that each brings.
class RushData : public ConfigureDataBase<RushRow> {
public:
    static constexpr std::string_view Name = "RushData";
};

} // namespace Tessel::Framework::MatchGame
