#pragma once

#include "engine/scene/Object.h"

namespace Tessel::Framework::MatchGame {

// Lends out copies of one effect.
class IEffectPool {
public:
    virtual ~IEffectPool() = default;
    virtual engine::Handle<engine::Object> Create(bool activeOnCreate) = 0;
    virtual void Release(engine::Handle<engine::Object> effectGo) = 0;
};

} // namespace Tessel::Framework::MatchGame
