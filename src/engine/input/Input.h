#pragma once

#include "engine/core/Math.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// In pixels of the screen, from its bottom left corner.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    // Since the last frame.
    Vec2 delta{0, 0};
};

// Escape is `Back`.
enum class Key { Back, Enter, Backspace, Space, Left, Right, Up, Down };

// What the player does in this frame, `Global<Input>()`. The mouse is the one touch. The window, or a test, feeds it
// events; they are played back one phase a frame, so even the quickest click begins in one frame and ends in another.
class Input {
public:
    // Nothing while the button is up.
    const std::optional<Touch>& CurrentTouch() const { return touch; }
    Vec2 PointerPosition() const { return pointer; }
    // Notches turned in this frame; away from the player is positive.
    float Wheel() const { return current.wheel; }
    // Went down in this frame. Holding a key doesn't repeat it.
    bool WasPressed(Key key) const;
    bool IsHeld(Key key) const { return (heldKeys >> static_cast<int>(key) & 1) != 0; }
    // UTF-8
    const std::string& TypedText() const { return current.text; }

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    void Scroll(float notches) { next.wheel += notches; }
    void PressKey(Key key) {
        next.keys.push_back(key);
        heldKeys |= 1u << static_cast<int>(key);
    }
    void ReleaseKey(Key key) { heldKeys &= ~(1u << static_cast<int>(key)); }
    void Type(std::string_view text) { next.text += text; }

    // No touch is down or waiting to be played back.
    bool IsIdle() const { return !touch && pending.empty(); }
    void BeginFrame();

private:
    struct PointerEvent {
        TouchPhase phase;
        Vec2 position;
    };
    struct Others {
        float wheel = 0;
        std::vector<Key> keys;
        std::string text;
    };

    std::deque<PointerEvent> pending;
    std::optional<Touch> touch;
    Vec2 pointer{0, 0};
    unsigned heldKeys = 0;
    Others current;
    Others next;
};

} // namespace engine
