#include "engine/render/Dialogs.h"

#include "engine/core/Log.h"
#include "engine/render/DialogWire.h"
#include "engine/render/Display.h"
#include "engine/render/backend/DesktopWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <sstream>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// Each line of a message as a sentence of its own, in short lines: the desktop's dialog doesn't wrap.
std::string AsSentences(const std::string& text) {
    constexpr std::size_t LineLength = 60;
    std::istringstream lines(text);
    std::string shown;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        if (line.front() >= 'a' && line.front() <= 'z')
            line.front() = static_cast<char>(line.front() - 'a' + 'A');
        if (line.back() != '.')
            line += '.';
        for (std::size_t lineStart = 0; line.size() - lineStart > LineLength;) {
            const std::size_t space = line.rfind(' ', lineStart + LineLength);
            if (space == std::string::npos || space <= lineStart)
                break;
            line[space] = '\n';
            lineStart = space + 1;
        }
        shown += (shown.empty() ? "" : "\n\n") + line;
    }
    return shown;
}

Uint32 KeyFlags(Dialogs::Key key) {
    switch (key) {
    case Dialogs::Key::Return: return SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    case Dialogs::Key::Escape: return SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    case Dialogs::Key::Both: return SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    case Dialogs::Key::None: break;
    }
    return 0;
}

// Where there is no desktop this fails at once, and the log has the message anyway. Over a window, it is that window's.
int ShowAndWait(const Dialogs::Dialog& shown, SDL_Window* over) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const Dialogs::Button& button : shown.buttons)
        buttons.push_back({KeyFlags(button.key), static_cast<int>(buttons.size()), button.text.c_str()});
    const std::string text = AsSentences(shown.text);
    const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    over,
                                    shown.title.c_str(),
                                    text.c_str(),
                                    static_cast<int>(buttons.size()),
                                    buttons.data(),
                                    nullptr};
    int button = Dialogs::NoButton;
    if (SDL_ShowMessageBox(&dialog, &button) != 0)
        return Dialogs::NotShown;
    return button;
}

// Ends the dialog's whole group, the library's own processes too.
void EndDialog(int) {
    kill(0, SIGKILL);
}

// One dialog, in a process group of its own, so that whatever the library starts to show it goes with it. It goes
// with the process that shows the dialogs however that ends, also when it is killed with the game's whole group.
class Shown {
public:
    explicit Shown(const DialogWire::Request& request) : ticket(request.ticket) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        const pid_t server = getpid();
        process = fork();
        if (process == 0) {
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
        answer = ends[0];
    }
    ~Shown() {
        if (process > 0) {
            kill(-process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
        if (answer >= 0)
            close(answer);
    }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    // A descriptor that becomes readable with the answer; none when it couldn't be shown.
    int Answer() const { return answer; }
    // Its process ended without one when it was killed.
    int ReadAnswer() const {
        int button = Dialogs::NotShown;
        if (read(answer, &button, sizeof button) != sizeof button)
            return Dialogs::NotShown;
        return button;
    }

    const Dialogs::Ticket ticket;

private:
    pid_t process = -1;
    int answer = -1;
};

// The process that shows the dialogs, until the game's end of the line closes.
[[noreturn]] void ServeDialogs(int line) {
    // It holds nothing of the game's, and ends when the game does, not at a signal meant for the game.
    if (line > 3)
        close_range(3, line - 1, 0);
    close_range(line + 1, ~0U, 0);
    // Nor the game's output: whoever reads it through a pipe sees it end with the game.
    if (const int nothing = open("/dev/null", O_RDWR); nothing >= 0) {
        for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nothing, standard);
        if (nothing > STDERR_FILENO)
            close(nothing);
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        std::signal(signal, SIG_IGN);
    std::optional<Shown> shown;
    for (;;) {
        pollfd waits[2] = {{line, POLLIN, 0}, {shown ? shown->Answer() : -1, POLLIN, 0}};
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (shown && (waits[1].revents != 0 || shown->Answer() < 0)) {
            DialogWire::Send(line, DialogWire::Reply{shown->ticket, shown->ReadAnswer()});
            shown.reset();
        }
        if (waits[0].revents != 0) {
            const auto request = DialogWire::ReceiveRequest(line);
            if (!request)
                break;
            if (shown)
                DialogWire::Send(line, DialogWire::Reply{shown->ticket, Dialogs::NoButton});
            shown.reset();
            shown.emplace(*request);
            if (shown->Answer() < 0) {
                DialogWire::Send(line, DialogWire::Reply{shown->ticket, Dialogs::NotShown});
                shown.reset();
            }
        }
    }
    shown.reset();
    _exit(0);
}

} // namespace

// The library shows a dialog only on the thread of the window that it belongs to, and holds that thread until it is
// answered: so the game's window isn't drawn while the game asks itself.
Dialogs::Dialogs()
    : showHere([this](const Dialog& dialog) { return ShowAndWait(dialog, window ? &window->Window() : nullptr); }) {
    // A copy of a game with a window would take the window with it.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        Log::Error("dialogs can't be shown once the window is open");
        return;
    }
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        Log::Error("dialogs can't be shown: {}", std::strerror(errno));
        return;
    }
    const pid_t process = fork();
    if (process == 0) {
        close(ends[0]);
        ServeDialogs(ends[1]);
    }
    close(ends[1]);
    if (process < 0) {
        Log::Error("dialogs can't be shown: {}", std::strerror(errno));
        close(ends[0]);
        return;
    }
    line = ends[0];
    shower = process;
}

Dialogs::Dialogs(int line, ShowHere showHere) : line(line), showHere(std::move(showHere)) {}

Dialogs::~Dialogs() {
    if (line >= 0)
        close(line);
    if (shower > 0)
        waitpid(shower, nullptr, 0);
}

Dialogs::Ticket Dialogs::Show(const std::string& title, const std::string& text, std::vector<Button> buttons) {
    const bool asks = !buttons.empty();
    if (!asks)
        buttons.push_back({"OK", Key::Both});
    Receive(0); // What the player has closed by now goes with no later dialog.
    const Ticket ticket = ++last;
    Add(unseen, {ticket, {title, text, std::move(buttons)}, asks});
    SendUnseen();
    return ticket;
}

// Shown with an older question, a newer one would leave one of them with buttons that aren't its own.
void Dialogs::Add(std::vector<Message>& messages, Message message) {
    if (message.asks) {
        for (const Message& older : messages) {
            if (older.asks)
                answers.insert_or_assign(older.ticket, NoButton);
        }
        std::erase_if(messages, [](const Message& older) { return older.asks; });
    }
    messages.push_back(std::move(message));
}

// In the order told, the question last, so that its buttons follow it. A message told again before the player saw it
// is read once, where it was first told.
Dialogs::Dialog Dialogs::Together(const std::vector<Message>& messages) {
    Dialog together{messages.back().dialog.title, "", messages.back().dialog.buttons};
    std::vector<const Message*> ordered;
    for (const Message& message : messages)
        ordered.push_back(&message);
    std::ranges::stable_partition(ordered, [](const Message* message) { return !message->asks; });
    std::vector<const std::string*> told;
    for (const Message* message : ordered) {
        if (message->asks)
            together.buttons = message->dialog.buttons;
        const std::string& text = message->dialog.text;
        if (std::ranges::any_of(told, [&text](const std::string* earlier) { return *earlier == text; }))
            continue;
        told.push_back(&text);
        together.text += (together.text.empty() ? "" : "\n") + text;
    }
    return together;
}

void Dialogs::SendUnseen() {
    const Dialog together = Together(unseen);
    carrier = ++last;
    if (line >= 0 && DialogWire::Send(line, {*carrier, together, windowName})) {
        Log::Info("The player is shown: {}", together.text);
        return;
    }
    Log::Warning("No dialog can show the player: {}", together.text);
    AnswerUnseen(NotShown);
}

void Dialogs::AnswerUnseen(int button) {
    AnswerAll(unseen, button);
    if (button == NotShown) {
        for (Message& message : unseen)
            Add(notShown, std::move(message));
    }
    unseen.clear();
    carrier.reset();
}

void Dialogs::AnswerAll(const std::vector<Message>& messages, int button) {
    for (const Message& message : messages)
        answers.insert_or_assign(message.ticket, message.asks || button < 0 ? button : 0);
}

std::optional<int> Dialogs::Answer(Ticket ticket) {
    Receive(0);
    const auto found = answers.find(ticket);
    if (found == answers.end())
        return std::nullopt;
    return found->second;
}

namespace {

// The window's close, or a signal to end, which SDL turns into the same event: all that came so far.
bool AskedToQuit() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return false;
    SDL_PumpEvents();
    bool asked = false;
    for (SDL_Event quit; SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0;)
        asked = true;
    return asked;
}

// A quit asked for before the answer came, as while the game itself showed the dialog, where it can't be heard: the
// player's button came after it, and holds; a dialog closed without one ends the wait as that quit would have.
std::optional<int> AnswerAfterQuits(int answer) {
    if (AskedToQuit() && answer == Dialogs::NoButton)
        return std::nullopt;
    return answer;
}

} // namespace

std::optional<int> Dialogs::Await(Ticket ticket) {
    constexpr int EventsEveryMilliseconds = 50;
    for (;;) {
        const auto answer = Answer(ticket);
        const bool showsHere =
            answer == NotShown && std::ranges::find(notShown, ticket, &Message::ticket) != notShown.end();
        if (answer && !showsHere)
            return AnswerAfterQuits(*answer);
        if (AskedToQuit())
            return std::nullopt;
        if (showsHere)
            return AnswerAfterQuits(ShowHereWhatWasNotShown(ticket));
        if (window)
            window->DrawAgain(); // Its scene may be gone, as at the close.
        Receive(EventsEveryMilliseconds);
    }
}

std::optional<Dialogs::Ticket> Dialogs::NotShownYet() const {
    if (notShown.empty())
        return std::nullopt;
    return notShown.back().ticket;
}

int Dialogs::ShowHereWhatWasNotShown(Ticket ticket) {
    const Dialog together = Together(notShown);
    Log::Info("The player is shown by the game itself: {}", together.text);
    const int button = showHere(together);
    if (button == NotShown)
        Log::Warning("No dialog could show the player that");
    AnswerAll(std::exchange(notShown, {}), button);
    return answers.at(ticket);
}

std::optional<Dialogs::Ticket> Dialogs::Showing() {
    Receive(0);
    if (!carrier)
        return std::nullopt;
    return unseen.back().ticket;
}

void Dialogs::ShowAgain() {
    Receive(0);
    if (carrier)
        SendUnseen();
}

void Dialogs::BelongTo(Display* owner) {
    window = owner;
    windowName = owner ? DesktopWindow::Name(owner->Window()) : 0;
}

void Dialogs::Receive(int waitMilliseconds) {
    if (line < 0)
        return;
    for (pollfd wait{line, POLLIN, 0}; poll(&wait, 1, waitMilliseconds) > 0; waitMilliseconds = 0) {
        const auto reply = DialogWire::ReceiveReply(line);
        if (!reply) {
            close(std::exchange(line, -1)); // Its process is gone, and so are its dialogs.
            if (carrier) {
                Log::Warning("The dialogs' process is gone");
                AnswerUnseen(NotShown);
            }
            return;
        }
        // The answer of one that a later dialog took the place of, showing what it showed, is that dialog's.
        if (reply->ticket != carrier)
            continue;
        if (reply->button == NotShown)
            Log::Warning("That dialog could not be shown");
        AnswerUnseen(reply->button);
    }
}

namespace {

// Written to at a signal to end, which wakes the wait for a dialog that keeps the game from running.
int askedToEnd = -1;

void AskToEnd(int) {
    const int error = errno;
    [[maybe_unused]] const auto written = write(askedToEnd, "", 1);
    errno = error;
}

// SDL doesn't handle the signals yet, so they would kill the game where it should end in order.
class EndAtSignals {
public:
    EndAtSignals() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        std::tie(wake, askedToEnd) = std::pair(ends[0], ends[1]);
        struct sigaction action{};
        action.sa_handler = AskToEnd;
        sigemptyset(&action.sa_mask);
        for (std::size_t index = 0; index < std::size(Signals); ++index)
            sigaction(Signals[index], &action, &before[index]);
    }
    ~EndAtSignals() {
        if (wake < 0)
            return;
        for (std::size_t index = 0; index < std::size(Signals); ++index)
            sigaction(Signals[index], &before[index], nullptr);
        close(std::exchange(askedToEnd, -1));
        close(wake);
    }
    EndAtSignals(const EndAtSignals&) = delete;
    EndAtSignals& operator=(const EndAtSignals&) = delete;

    // Readable once a signal came; none when it couldn't be set up.
    int Wake() const { return wake; }

private:
    static constexpr int Signals[] = {SIGINT, SIGTERM};
    int wake = -1;
    struct sigaction before[std::size(Signals)]{};
};

} // namespace

void Dialogs::TellAndWait(const std::string& title, const std::string& text) {
    const EndAtSignals signals;
    Dialogs dialogs;
    const Ticket ticket = dialogs.Show(title, text);
    while (!dialogs.Answer(ticket)) {
        pollfd waits[2] = {{dialogs.line, POLLIN, 0}, {signals.Wake(), POLLIN, 0}};
        if (poll(waits, 2, -1) < 0 && errno != EINTR)
            return;
        if (waits[1].revents != 0)
            return;
    }
}

} // namespace engine
