#include "engine/app/Application.h"

#include "../scene/Probe.h"
#include "engine/core/Global.h"
#include "engine/render/Dialogs.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::test {
namespace {

// Without a desktop for the dialogs' program, whatever the tests run on.
class NoDesktop {
public:
    NoDesktop() : display(Saved("DISPLAY")), wayland(Saved("WAYLAND_DISPLAY")) {}
    ~NoDesktop() {
        Restore("DISPLAY", display);
        Restore("WAYLAND_DISPLAY", wayland);
    }
    NoDesktop(const NoDesktop&) = delete;
    NoDesktop& operator=(const NoDesktop&) = delete;

private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        std::optional<std::string> saved = value ? std::optional<std::string>(value) : std::nullopt;
        unsetenv(name);
        return saved;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
    }

    std::optional<std::string> display, wayland;
};

class ApplicationFrames : public EngineTest {};

// The frames that the game runs hear the dialogs' program each, not only when it shows a dialog: here, that the real
// program, with no desktop, can't show one.
TEST_F(ApplicationFrames, EachFrameHearsTheDialogsProgram) {
    const NoDesktop noDesktop;
    Screenshot("frames-hear-the-dialogs"); // which gives the application a window, hidden, to draw its frames into
    Dialogs& dialogs = Global<Dialogs>();
    dialogs.Show("Tessel", "a value can't be read");
    int frames = 0;
    Object::Create("quits")->Add<Probe>()->inFrame = [&dialogs, &frames] {
        if (dialogs.NotShownYet() || ++frames > 600)
            Application::Current().Quit();
    };
    Application::Current().Run();
    EXPECT_TRUE(dialogs.NotShownYet()) << "in " << frames << " frames, nothing that the program said was heard";
}

} // namespace
} // namespace engine::test
