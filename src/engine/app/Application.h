#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Display;
class Host;

// Everything that comes from outside the game, so that a test can decide all of it.
struct ApplicationOptions {
    std::string title;
    // The sprite that is the window's icon.
    std::string icon;
    // The built content: its folder or its archive.
    std::string contentPath;
    // The saved state's file; with none, the state lives in memory.
    std::string savePath;
    // No window, no sound device and no waiting.
    bool headless = false;
    // Left out, these three come from the system.
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> startTime;
    std::optional<std::string> language;
    std::shared_ptr<Host> host;
};

// One run of the game: it sets the engine up, steps the frames, and at its end takes everything down in order. There
// is one at a time.
class Application {
public:
    // Throws a one-line message when there is no content, or the save can't be used.
    explicit Application(ApplicationOptions options);
    // Raises `quitting`, destroys the scene, commits the save, and only then lets go of the services.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    // The folder of the running program, and the user's folder for its data. Both end in a slash.
    static std::string ProgramFolder();
    static std::string UserDataFolder(const std::string& applicationName);

    // Opens the window, then steps at 60 Hz and draws, until `Quit` is called or the window closed. Throws a one-line
    // message when there is no display, or when the save can no longer be used.
    void Run();
    // One frame without drawing: host messages, input, the scene, the save commit.
    void Step(float dt = Time::Step);
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // Draws the scene as it is into a PNG file; headless too.
    void SaveScreenshot(const std::string& path, int width = 540);

    // The player's language as a lower-case two-letter code: "en", "zh".
    const std::string& SystemLanguage() const { return *options.language; }

    // The application is about to end; the scene is still whole.
    Event<> quitting;
    // The window was minimised (true) or restored (false).
    Event<bool> suspended;

private:
    void Start();
    void Stop();
    void SaveBeforeClosing();
    void PumpEvents();

    ApplicationOptions options;
    std::unique_ptr<Display> display;
    bool quitRequested = false;
    bool minimised = false;
};

} // namespace engine
