#include "app/dialogs/DialogServer.h"

#include "app/dialogs/DialogText.h"
#include "engine/render/DialogWire.h"
#include "engine/render/backend/DesktopWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <string_view>

namespace Tessel::DialogServer {
namespace {

namespace DialogWire = engine::DialogWire;
namespace DesktopWindow = engine::DesktopWindow;

Uint32 KeyFlags(DialogWire::Key key) {
    switch (key) {
    case DialogWire::Key::Return: return SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    case DialogWire::Key::Escape: return SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    case DialogWire::Key::Both:
        return SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    case DialogWire::Key::None: break;
    }
    return 0;
}

// The library shows each dialog from a process of its own, and says only this when that process ends without an
// answer: the dialog was shown, and went unanswered, as when its window was destroyed under it, or it crashed.
bool EndedWhileShown() {
    return std::string_view(SDL_GetError()) == "msgbox child process failed";
}

// Where there is no desktop this fails at once, and the log has the message anyway. Over a window, it is that window's.
int ShowAndWait(const DialogWire::Dialog& shown, SDL_Window* over) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const DialogWire::Button& button : shown.buttons)
        buttons.push_back({KeyFlags(button.key), static_cast<int>(buttons.size()), button.text.c_str()});
    const std::string text = DialogText::AsSentences(shown.text);
    const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    over,
                                    shown.title.c_str(),
                                    text.c_str(),
                                    static_cast<int>(buttons.size()),
                                    buttons.data(),
                                    nullptr};
    int button = DialogWire::NoButton;
    SDL_ClearError();
    if (SDL_ShowMessageBox(&dialog, &button) != 0)
        return EndedWhileShown() ? DialogWire::EndedUnanswered : DialogWire::NotShown;
    return button;
}

// Ends the dialog's whole group, the library's own processes too.
void EndDialog(int) {
    kill(0, SIGKILL);
}

// One dialog, in a process group of its own, so that whatever the library starts to show it goes with it. It goes
// with the process that shows the dialogs however that ends, also when it is killed with the game's whole group. It
// holds nothing of the line, which closes at once when the process that shows the dialogs is gone.
class Shown {
public:
    Shown(const DialogWire::Request& request, int line) : ticket(request.ticket) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        const pid_t server = getpid();
        process = fork();
        if (process == 0) {
            close(line);
            setpgid(0, 0);
            std::signal(SIGHUP, EndDialog);
            prctl(PR_SET_PDEATHSIG, SIGHUP);
            if (getppid() != server) // It ended before it could be told of.
                EndDialog(SIGHUP);
            close(ends[0]);
            const int button = ShowAndWait(request.dialog, DesktopWindow::Named(request.window));
            [[maybe_unused]] const auto written = write(ends[1], &button, sizeof button);
            _exit(0);
        }
        close(ends[1]);
        if (process < 0) {
            close(ends[0]);
            return;
        }
        setpgid(process, process); // whichever comes first
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        answer = ends[0];
        ended = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
        if (ended < 0)
            DialogWire::Send(line, DialogWire::Reply{ticket, DialogWire::Unwatched, errno});
    }
    ~Shown() {
        if (process > 0) {
            kill(-process, SIGKILL);
            if (!reaped)
                waitpid(process, nullptr, 0);
        }
        for (const int descriptor : {answer, ended}) {
            if (descriptor >= 0)
                close(descriptor);
        }
    }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    // A descriptor that becomes readable with the answer; none when it couldn't be shown.
    int Answer() const { return answer; }
    // One that becomes readable once its process has ended, with an answer or without: the library's own process,
    // which shows the dialog, holds the answer's other end open, so a kill of this one alone wouldn't close it.
    int Ended() const { return ended; }
    // Its process ended without one, killed or crashed, and the dialog went unanswered: whoever sent it may show it
    // again.
    int ReadAnswer() {
        if (answer < 0)
            return DialogWire::NotShown;
        int button = DialogWire::NoButton;
        if (read(answer, &button, sizeof button) == sizeof button)
            return button;
        reaped = waitpid(process, nullptr, 0) == process;
        return DialogWire::EndedUnanswered;
    }

    const DialogWire::Ticket ticket;

private:
    pid_t process = -1;
    int answer = -1;
    int ended = -1;
    bool reaped = false;
};

} // namespace

void Serve(int line) {
    // It ends when the game does, not at a signal meant for the game.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        std::signal(signal, SIG_IGN);
    std::optional<Shown> shown;
    for (;;) {
        pollfd waits[3] = {
            {line, POLLIN, 0}, {shown ? shown->Answer() : -1, POLLIN, 0}, {shown ? shown->Ended() : -1, POLLIN, 0}};
        if (poll(waits, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (shown && (waits[1].revents != 0 || waits[2].revents != 0 || shown->Answer() < 0)) {
            DialogWire::Send(line, DialogWire::Reply{shown->ticket, shown->ReadAnswer()});
            shown.reset();
        }
        if (waits[0].revents != 0) {
            const auto request = DialogWire::ReceiveRequest(line);
            if (!request)
                break;
            if (shown)
                DialogWire::Send(line, DialogWire::Reply{shown->ticket, DialogWire::NoButton});
            shown.reset();
            shown.emplace(*request, line);
            if (shown->Answer() < 0) {
                DialogWire::Send(line, DialogWire::Reply{shown->ticket, DialogWire::NotShown});
                shown.reset();
            } else {
                DialogWire::Send(line, DialogWire::Reply{shown->ticket, DialogWire::Taken});
            }
        }
    }
    shown.reset();
    _exit(0);
}

} // namespace Tessel::DialogServer
