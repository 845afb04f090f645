#pragma once

#include "engine/core/Fields.h"

#include <vector>

// The records in which the game around the board hands it boosters to place.
namespace EliminateModule {

NAMED_ENUM(PrePropType, Bomb, Line, Exchange, None, AddStep = 10);

// One entry of a booster draw. `probability` is a weight, not a percentage.
struct PrePropRandomData {
    int id = 0;
    int prePropType = 0;
    int probability = 0;

    void Describe(engine::Fields& fields) {
        fields("id", id);
        fields("prePropType", prePropType);
        fields("probability", probability);
    }
};

struct PrepropRandomPack {
    int id = 0;
    std::vector<PrePropRandomData> datas;

    void Describe(engine::Fields& fields) {
        fields("id", id);
        fields("datas", datas);
    }
};

// The boosters that the player chose and, after a watched video, the draw for one more.
class EliminatePrePropData {
public:
    EliminatePrePropData() = default;
    EliminatePrePropData(std::vector<PrePropType> selected, std::vector<PrePropRandomData> draw, bool isWatch)
        : prePropRandomDatas(std::move(draw)), selectedPreProps(std::move(selected)), isWatch(isWatch) {}

    // No boosters at all.
    static EliminatePrePropData Default() { return {}; }

    const std::vector<PrePropRandomData>& PrePropRandomDatas() const { return prePropRandomDatas; }
    const std::vector<PrePropType>& SelectedPreProps() const { return selectedPreProps; }
    bool IsWatch() const { return isWatch; }

private:
    std::vector<PrePropRandomData> prePropRandomDatas;
    std::vector<PrePropType> selectedPreProps;
    bool isWatch = false;
};

} // namespace EliminateModule
