/*
 * Starts one headless application at a time and drives it from outside, as a clock and a player
 * would. Time moves by whole frames: the waits and the gestures all come down to StepFrames, which
 * steps the current application, so one must be running. Gestures go through the global `Input`
 * with a step between events, so the game meets press, move and release in separate frames.
 */
#include "support/EngineTest.h"

#include "engine/core/Global.h"

#include <filesystem>

namespace engine::test {

ApplicationOptions HeadlessOptions() {
    return {.contentPath = BuildFolder() + "/content",
            .headless = true,
            .seed = 1,
            .startTime = DateTime(2026, 3, 2, 12),
            .language = "en"};
}

void StepFrames(int count) {
    for (int i = 0; i < count; ++i)
        Application::Current().Step();
}

void StepSeconds(float seconds) {
    StepFrames(static_cast<int>(std::lround(seconds / Time::Step)));
}

// A condition that already holds costs no frame, and it is asked once more after the last one.
bool StepUntil(const std::function<bool()>& condition, float seconds) {
    for (long framesLeft = std::lround(seconds / Time::Step); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        StepFrames();
    }
    return true;
}

void Tap(Vec2 position) {
    Drag(position, position, 0);
}

// Takes `frames` + 2 steps. A tap passes 0, which skips the loop and its division.
void Drag(Vec2 from, Vec2 to, int frames) {
    Global<Input>().Press(from);
    StepFrames();
    for (int i = 1; i <= frames; ++i) {
        Global<Input>().Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        StepFrames();
    }
    Global<Input>().Release(to);
    StepFrames();
}

void PressKey(Key key) {
    Global<Input>().PressKey(key);
    StepFrames();
    Global<Input>().ReleaseKey(key);
}

std::string Screenshot(const std::string& name, int width) {
    const std::filesystem::path path = BuildFolder() + "/screenshots/" + name + ".png";
    std::filesystem::create_directories(path.parent_path());
    Application::Current().SaveScreenshot(path, width);
    return path;
}

void EngineTest::Launch(ApplicationOptions options) {
    Shutdown();
    application.emplace(std::move(options));
}

} // namespace engine::test
