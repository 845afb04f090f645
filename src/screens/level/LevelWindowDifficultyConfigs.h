#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

namespace Tessel::Framework::MatchGame {

// The look of the level-start panel for one kind of level.
struct LevelWindowDifficultyConfigs {
    // For normal levels, and for all others.
    using Pair = std::array<LevelWindowDifficultyConfigs, 2>;

    void Describe(engine::Fields& fields) {
        fields("backgroundSprie", backgroundSprie);
        fields("closeBtnSprite", closeBtnSprite);
    }

    engine::Sprite backgroundSprie;
    engine::Sprite closeBtnSprite;
};

} // namespace Tessel::Framework::MatchGame
