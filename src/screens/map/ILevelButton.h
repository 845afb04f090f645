// One level's place on the map.
#pragma once

#include "engine/core/Math.h"

namespace Tessel::Framework::MatchGame::Map {

struct LevelButtonInfo;

class ILevelButton {
public:
    virtual ~ILevelButton() = default;
    virtual void OnClick() = 0;
    virtual engine::Vec2 Position() const = 0;
    // Null for a place beyond the first or the last level.
    virtual void SetData(const LevelButtonInfo* data) = 0;
    // -1 without data.
    virtual int Level() const = 0;
};

} // namespace Tessel::Framework::MatchGame::Map
