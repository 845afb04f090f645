#pragma once

#include "board/model/boosters/EliminatePrePropData.h"
#include "engine/render/Sprite.h"

namespace EliminateModule {

// The reward of a win streak: the boosters that it places, and the pictures and amounts that its gift box shows.
class EliminateRushRewardData {
public:
    EliminateRushRewardData(EliminatePrePropData propData, int rushLevel, std::vector<engine::Sprite> sprites,
                            std::vector<int> counts)
        : rushLevel(rushLevel), sprites(std::move(sprites)), counts(std::move(counts)), propData(std::move(propData)) {}

    int RushLevel() const { return rushLevel; }
    const std::vector<engine::Sprite>& Sprites() const { return sprites; }
    const std::vector<int>& Counts() const { return counts; }
    const EliminatePrePropData& PropData() const { return propData; }
    int RewrdCount() const { return static_cast<int>(sprites.size()); }

private:
    int rushLevel;
    std::vector<engine::Sprite> sprites;
    std::vector<int> counts;
    EliminatePrePropData propData;
};

} // namespace EliminateModule
