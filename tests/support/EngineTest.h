#pragma once

#include "engine/app/Application.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "support/Folders.h"
#include "support/LogTest.h"

namespace engine::test {

// Headless, on the built content, in English, with seed 1, on Monday 2 March 2026 at noon, and no save file.
ApplicationOptions HeadlessOptions();

// These act on the running application, as time and a player would.

void StepFrames(int count = 1);
void StepSeconds(float seconds);
// Steps until the condition holds. False when it still doesn't after that much game time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
// In screen pixels. Each steps the frames that the gesture takes.
void Tap(Vec2 position);
void Drag(Vec2 from, Vec2 to, int frames = 2);
void PressKey(Key key);
// Draws the scene into "screenshots/<name>.png" in the build folder, and gives that path.
std::string Screenshot(const std::string& name, int width = 540);

// A test inside a running headless application.
class EngineTest : public LogTest {
protected:
    EngineTest() { Launch(HeadlessOptions()); }

    // Ends the running application, if there is one, and starts another.
    void Launch(ApplicationOptions options);
    void Shutdown() { application.reset(); }

private:
    std::optional<Application> application;
};

} // namespace engine::test
