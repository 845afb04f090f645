/*
 * Turns input events into one steady state per frame. Pointer events wait in a queue, from which
 * BeginFrame plays back at most one that matters; keys, text and wheel gather in `next` and become
 * `current` all at once.
 */
#include "engine/input/Input.h"

#include <utility>

namespace engine {

bool Input::WasPressed(Key key) const {
    return std::ranges::find(current.keys, key) != current.keys.end();
}

void Input::Press(Vec2 position) {
    pending.push_back({TouchPhase::Began, position});
}
void Input::Release(Vec2 position) {
    pending.push_back({TouchPhase::Ended, position});
}
void Input::Cancel() {
    pending.push_back({TouchPhase::Canceled, pointer});
}

void Input::Move(Vec2 position) {
    // Moves in a row collapse into the latest, so a fast mouse can't make the queue lag behind.
    if (!pending.empty() && pending.back().phase == TouchPhase::Moved)
        pending.pop_back();
    pending.push_back({TouchPhase::Moved, position});
}

void Input::BeginFrame() {
    current = std::exchange(next, {});

    // An ended touch has been visible for one whole frame by now.
    if (touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled))
        touch.reset();
    if (touch)
        touch = Touch{TouchPhase::Stationary, touch->position};

    while (!pending.empty()) {
        const auto [phase, position] = pending.front();
        pending.pop_front();
        if (phase != TouchPhase::Canceled)
            pointer = position;

        // Hovering, a second press and a move to the same place are no news, and don't use up the frame.
        const bool isNews =
            touch ? phase != TouchPhase::Began && (phase != TouchPhase::Moved || pointer != touch->position)
                  : phase == TouchPhase::Began;
        if (isNews) {
            // The touch still has its old position here: from (10, 5) to (13, 5) the delta is (3,
            // 0).
            touch = Touch{phase, pointer, touch ? pointer - touch->position : Vec2(0)};
            // The rest waits: a press and release queued together give Began now and Ended next
            // frame.
            return;
        }
    }
}

} // namespace engine
