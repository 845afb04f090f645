#pragma once

#include "shell/config/ConfigureDataBase.h"

namespace Tessel::Framework::MatchGame {

struct LevelRow {
    void Describe(engine::Fields& fields);
    int Key() const { return ID; }

    int ID = 0;   // the level number
    int Type = 0; // anything but 0 is a hard level
    int OneStar = 0;
    int TwoStars = 0;
    int ThreeStars = 0;
};

// The kind and the star scores of every level.
class LevelData : public ConfigureDataBase<LevelRow> {
public:
    static constexpr std::string_view Name = "LevelData";
};

} // namespace Tessel::Framework::MatchGame
