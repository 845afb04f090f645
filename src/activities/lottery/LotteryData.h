#pragma once

#include "shell/config/ConfigureDataBase.h"

namespace Tessel::Framework::MatchGame {

struct LotteryRow {
    void Describe(engine::Fields& fields);
    int Key() const { return ID; }

    int ID = 0;
    int position = 0; // the segment of the wheel, 1 to 8
    int reward = 0;   // an item pack
    int weights = 0;
};

// The prizes of the wheel.
class LotteryData : public ConfigureDataBase<LotteryRow> {
public:
    static constexpr std::string_view Name = "LotteryData";
};

} // namespace Tessel::Framework::MatchGame
