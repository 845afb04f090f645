// The controllers of the sideways parallax map: they turn touches, or the mouse, into five callbacks.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <functional>
#include <span>

namespace Tessel::Framework::MatchGame {

// Any of them may be empty.
struct TouchCallback {
    std::function<void()> Begin{};
    std::function<void(engine::Vec2)> Move{};
    std::function<void(float)> Scale{};
    std::function<void()> Update{};
    std::function<void()> End{};
};

class PlatformInputController : public engine::Component {
public:
    virtual void Init(TouchCallback value) { callbacks = std::move(value); }

protected:
    void Follow(const engine::Touch& touch, engine::Vec2 movement) const;

    TouchCallback callbacks;
};

class TouchInputController : public PlatformInputController {
public:
    // One finger moves, and two pinch.
    void OnTouches(std::span<const engine::Touch> touches);
    void Describe(engine::Fields& f) override;

private:
    void OnFrame(float dt) override;

    float rate = 50; // pixels to a unit of movement
    float lastScaleDistance = 0;
};

class MouseInputController : public PlatformInputController {
private:
    void OnFrame(float dt) override;
};

} // namespace Tessel::Framework::MatchGame
