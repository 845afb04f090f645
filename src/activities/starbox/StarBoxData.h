#pragma once

#include "shell/config/ConfigureDataBase.h"

#include <vector>

namespace Tessel::Framework::MatchGame {

struct StarBoxRow {
    void Describe(engine::Fields& fields);
    int Key() const { return ID; }

    int ID = 0;
    int OpenLevel = 0; // the box shows from this player level on, and earlier levels add no stars
    int StarNumPerReward = 0;
    std::vector<int> GiftConfigureID; // only the first is used
};

// The settings of the star box, in row 1.
class StarBoxData : public ConfigureDataBase<StarBoxRow> {
public:
    static constexpr std::string_view Name = "StarBoxData";
};

} // namespace Tessel::Framework::MatchGame
