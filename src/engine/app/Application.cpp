#include "engine/app/Application.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Dialogs.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

namespace engine {

namespace {

// After a longer hitch the game slows down instead of racing to catch up.
constexpr int MostStepsPerDraw = 5;

Application* current = nullptr;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string PreferredLanguage() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? locales->language : "en";
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
    }
}

// The bars beside the screen lie over things that can't be seen, and that no window covers.
bool IsOnScreen(Vec2 point) {
    return Rect{{0, 0}, ScreenSize}.Contains(point);
}

void FeedInput(const SDL_Event& event, const Display& display) {
    Input& input = Global<Input>();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (const Vec2 point = display.WindowToScreen(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && IsOnScreen(point))
            input.Press(point);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Release(display.WindowToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: input.Move(display.WindowToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        if (IsOnScreen(input.PointerPosition()))
            input.Scroll(event.wheel.preciseY);
        break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_KEYDOWN:
        if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat)
            input.PressKey(*key);
        break;
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym))
            input.ReleaseKey(*key);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.Cancel();
        break;
    default: break;
    }
}

} // namespace

Application::Application(ApplicationOptions startOptions) : options(std::move(startOptions)) {
    if (current)
        throw Error("an application is running already");
    current = this;
    try {
        Start();
    } catch (...) {
        Stop();
        throw;
    }
}

Application::~Application() {
    LogExceptions([this] { quitting.Raise(); });
    Stop();
}

void Application::Start() {
    DestroyGlobals(); // Whatever was used with no application running.
    Assets::Mount(options.contentPath);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.startTime)
        Clock::Set(*options.startTime);
    if (!options.language)
        options.language = PreferredLanguage();
    Host::SetCurrent(std::move(options.host));

    // Its process starts now, so that what is told as the game starts shows at once.
    if (!options.headless)
        Global<Dialogs>();
    // Made early, so that it outlives everything that writes to it.
    KeyValueStore& store = Global<KeyValueStore>();
    if (!options.headless) {
        // Someone who started the game from the desktop sees no terminal.
        store.SetTroubleReport([this](const std::string& message) { Global<Dialogs>().Show(options.title, message); });
    }
    if (!options.savePath.empty())
        store.Open(options.savePath);
    if (!options.headless)
        Global<Mixer>().Open();
}

void Application::Stop() {
    Global<Scene>().Clear();
    SaveBeforeClosing();
    Global<KeyValueStore>().SetTroubleReport(nullptr);
    if (Dialogs* dialogs = FindGlobal<Dialogs>())
        dialogs->BelongTo(nullptr);
    display.reset();
    DestroyGlobals();
    current = nullptr;
}

// While the window is open, a player who would lose progress is asked first; a test never is. Only the player's "Quit
// without saving", a signal to end while it asks, or a question that can't be shown at all is taken as leave to lose
// it: one closed without a button, or the window closed again, asks again, and the key that dismisses a dialog tries
// again. What is told while closing is shown until it is answered, and so is what no dialog could show while the game
// ran: it is shown again only here, where the game waits anyway, and never while it plays.
void Application::SaveBeforeClosing() {
    KeyValueStore& store = Global<KeyValueStore>();
    Dialogs* dialogs = display ? FindGlobal<Dialogs>() : nullptr;
    if (!dialogs) {
        store.Flush();
        return;
    }
    constexpr int QuitWithoutSaving = 1;
    const auto asking = [](const std::string& unsaved) {
        return Format("{}\nMake room on the disk or put the trouble right, then try again; or quit without saving",
                      unsaved);
    };
    const auto shownBefore = dialogs->Showing();
    for (bool again = false; !store.Flush(); again = true) {
        const auto answer = dialogs->Await(
            dialogs->Show(options.title, asking(store.WhatIsUnsaved(again)),
                          {{"Try again", Dialogs::Key::Both}, {"Quit without saving", Dialogs::Key::None}},
                          Dialogs::Shorter{store.WhyUnsaved(), asking(store.WhatIsUnsaved(again, false))}));
        if (answer == Dialogs::NotShown) {
            Log::Warning("No question can be shown, so the game closes without saving: {}", store.WhatIsUnsaved(again));
            return;
        }
        if (!answer || answer == QuitWithoutSaving) {
            Log::Warning("The game closes without saving what it couldn't save");
            return;
        }
    }
    if (const auto told = dialogs->Showing(); told && told != shownBefore && !dialogs->Await(*told))
        return;
    if (const auto held = dialogs->NotShownYet())
        dialogs->Await(*held);
}

Application& Application::Current() {
    if (!current)
        throw Error("no application is running");
    return *current;
}

std::string Application::ProgramFolder() {
    const SdlOwned<char> folder(SDL_GetBasePath(), &SDL_free);
    return folder ? folder.get() : "./";
}

std::string Application::UserDataFolder(const std::string& applicationName) {
    const SdlOwned<char> folder(SDL_GetPrefPath("", applicationName.c_str()), &SDL_free);
    if (!folder)
        throw Error("there is no folder for the save: {}", SDL_GetError());
    return folder.get();
}

void Application::Run() {
    using Steady = std::chrono::steady_clock;
    constexpr auto StepLength = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<float>(Time::Step));

    // Only now, when the scene is there: the window opens while the pictures of its first frame are decoded.
    if (!options.headless && !display) {
        display = std::make_unique<Display>(options.title, false);
        if (!options.icon.empty())
            display->SetIcon(Sprite::Load(options.icon));
        // What was told while the game started would be hidden behind the window.
        if (Dialogs* dialogs = FindGlobal<Dialogs>()) {
            dialogs->BelongTo(display.get());
            dialogs->ShowAgain();
        }
    }
    Steady::time_point nextStep = Steady::now();
    while (!quitRequested) {
        if (!display) {
            Step();
            continue;
        }
        std::this_thread::sleep_until(nextStep);
        PumpEvents();
        // So that a dialog whose process is gone shows again at once, not at the next dialog.
        if (Dialogs* dialogs = FindGlobal<Dialogs>())
            dialogs->Update();
        const Steady::time_point now = Steady::now();
        nextStep = std::max(nextStep, now - (MostStepsPerDraw - 1) * StepLength);
        for (; nextStep <= now && !quitRequested; nextStep += StepLength)
            Step();
        if (!display->IsMinimised())
            LogExceptions([this] { display->DrawFrame(); });
    }
}

void Application::Step(float dt) {
    Time::Advance(dt);
    if (Host* host = Host::Current())
        host->DeliverMessages();
    Global<Input>().BeginFrame();
    LogExceptions([] { Global<EventSystem>().Process(); });
    Global<Scene>().Step(dt);
    Global<KeyValueStore>().Commit();
}

// The window's close, and a signal to end, which comes as a quit.
void Application::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        FeedInput(event, *display);
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
            Quit();
    }
    if (display->IsMinimised() != minimised) {
        minimised = !minimised;
        LogExceptions([this] { suspended.Raise(minimised); });
    }
}

void Application::SaveScreenshot(const std::string& path, int width) {
    if (!display)
        display = std::make_unique<Display>(options.title, true);
    display->SavePng(path, width);
}

} // namespace engine
