#pragma once

#include "shell/config/ConfigureDataBase.h"

namespace Tessel::Framework::MatchGame {

struct LevelGiftRow {
    void Describe(engine::Fields& fields);
    int Key() const { return level; }

    int ID = 0;
    int level = 0;
    int GiftConfigure = 0; // a RewardItemData id
};

// The levels whose first win gives a gift, looked up by level.
class LevelGiftData : public ConfigureDataBase<LevelGiftRow> {
public:
    static constexpr std::string_view Name = "LevelGiftData";
};

} // namespace Tessel::Framework::MatchGame
