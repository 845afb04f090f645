#include "app/dialogs/DialogServer.h"

#include "app/dialogs/DialogText.h"
#include "engine/render/DialogWire.h"
#include "engine/render/backend/DesktopWindow.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The process that forks now, for the child that it starts, which runs only what is safe after a fork.
pid_t forking = 0;

void BeforeFork() {
    forking = getpid();
}

// Each process that the program starts goes with the one that started it, at once, and the kernel sees to that also
// where either is stopped: the dialog's own process with the program, and what the library starts in that one with
// it. One whose starter ended before it could be told of it ends now.
void GoWithParent() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != forking)
        _exit(0);
}

// A process's group and state as the kernel tells of them; nothing once it is gone.
std::optional<std::pair<pid_t, char>> GroupAndState(const std::string& process) {
    const int file = open(("/proc/" + process + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    char stat[512];
    const ssize_t got = read(file, stat, sizeof stat - 1);
    close(file);
    if (got <= 0)
        return std::nullopt;
    stat[got] = '\0';
    // The name in brackets may hold anything; the state, the parent and the group come after it.
    const char* const named = std::strrchr(stat, ')');
    char state = 0;
    int group = 0;
    if (!named || std::sscanf(named + 1, " %c %*d %d", &state, &group) != 2)
        return std::nullopt;
    return std::pair(static_cast<pid_t>(group), state);
}

// The processes of the group: the library's process is none of this one's children, so it can't be waited for.
std::vector<std::string> MembersOf(pid_t group) {
    std::vector<std::string> members;
    DIR* const processes = opendir("/proc");
    if (processes == nullptr)
        return members;
    while (const dirent* process = readdir(processes)) {
        if (std::isdigit(static_cast<unsigned char>(process->d_name[0])) == 0)
            continue;
        if (const auto found = GroupAndState(process->d_name); found && found->first == group)
            members.emplace_back(process->d_name);
    }
    closedir(processes);
    return members;
}

// How long a process of a dialog's group has been stopped, all along, by a signal or a debugger: it holds the dialog,
// and any answer that the player gave it, as a stopped process of the dialogs' holds the game.
class StopClock {
public:
    // How often it is looked at while a dialog shows.
    static constexpr int EveryMilliseconds = 200;

    // Looked at now: whether it has been so for as long as the game lets a process of the dialogs' hold one. One that
    // is continued before then is kept, and counts anew.
    bool HeldTooLong(pid_t group) {
        using Steady = std::chrono::steady_clock;
        const Steady::time_point now = Steady::now();
        // The dialog's own process and the library's that it starts, which are sought among all only until both are
        // found, and then at most once a second.
        if (members.size() < 2 && (!sought || now - *sought >= std::chrono::seconds(1))) {
            members = MembersOf(group);
            sought = now;
        }
        const bool stopped = std::ranges::any_of(members, [group](const std::string& member) {
            const auto found = GroupAndState(member);
            return found && found->first == group && (found->second == 'T' || found->second == 't');
        });
        if (!stopped)
            since.reset();
        else if (!since)
            since = now;
        return since && now - *since >= std::chrono::seconds(DialogWire::MostHeldSeconds);
    }

private:
    std::vector<std::string> members;
    std::optional<std::chrono::steady_clock::time_point> sought, since;
};

// One dialog, in a process group of its own, so that whatever the library starts to show it goes with it. It goes
// with the process that shows the dialogs however that ends, also when it is killed with the game's whole group, and
// whichever of them is stopped. It holds nothing of the line, which closes at once when the process that shows the
// dialogs is gone.
class Shown {
public:
    Shown(const DialogWire::Request& request, int line) : ticket(request.ticket) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        process = fork();
        if (process == 0) {
            close(line);
            setpgid(0, 0);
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
    // Its group is ended before its process is reaped, which until then keeps the group's number from another.
    ~Shown() {
        if (process > 0) {
            kill(-process, SIGKILL);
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
        return DialogWire::EndedUnanswered;
    }
    // A process of it has been stopped too long: it is ended, unanswered, when this goes.
    bool HeldStopped() { return process > 0 && stops.HeldTooLong(process); }

    const DialogWire::Ticket ticket;

private:
    pid_t process = -1;
    int answer = -1;
    int ended = -1;
    StopClock stops;
};

} // namespace

void Serve(int line) {
    // It ends when the game does, not at a signal meant for the game.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        std::signal(signal, SIG_IGN);
    // The kernel ends it with the game, also while it is stopped and can't hear its line close: at the end of the
    // thread that started it, which is the game's main one. Where the game was gone before this, the game's end of the
    // line, which only the game holds, as it closes at exec, is closed already: the program, which runs here, sees that
    // at once.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    pthread_atfork(BeforeFork, nullptr, GoWithParent);
    std::optional<Shown> shown;
    for (;;) {
        pollfd waits[3] = {
            {line, POLLIN, 0}, {shown ? shown->Answer() : -1, POLLIN, 0}, {shown ? shown->Ended() : -1, POLLIN, 0}};
        if (poll(waits, 3, shown ? StopClock::EveryMilliseconds : -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (shown && (waits[1].revents != 0 || waits[2].revents != 0 || shown->Answer() < 0)) {
            DialogWire::Send(line, DialogWire::Reply{shown->ticket, shown->ReadAnswer()});
            shown.reset();
        }
        if (shown && shown->HeldStopped()) {
            const DialogWire::Ticket ticket = shown->ticket;
            shown.reset();
            DialogWire::Send(line, DialogWire::Reply{ticket, DialogWire::Stopped});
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
