#include "engine/render/Dialogs.h"

#include "engine/core/Log.h"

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

// What the game sends: a dialog to show, as a length and then the fields in order.
struct Request {
    Dialogs::Ticket ticket = 0;
    std::string title, text;
    std::vector<Dialogs::Button> buttons;
};

// What comes back.
struct Reply {
    Dialogs::Ticket ticket;
    std::int32_t button;
};

class Writer {
public:
    void Number(std::uint32_t number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }
    void Text(const std::string& text) {
        Number(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    // With its length before it.
    std::string Message() const {
        Writer whole;
        whole.Number(static_cast<std::uint32_t>(bytes.size()));
        return whole.bytes + bytes;
    }

private:
    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    std::uint32_t Number() {
        std::uint32_t number = 0;
        if (bytes.size() >= sizeof number)
            std::memcpy(&number, bytes.data(), sizeof number);
        bytes.remove_prefix(std::min(bytes.size(), sizeof number));
        return number;
    }
    std::string Text() {
        const std::size_t size = std::min<std::size_t>(Number(), bytes.size());
        std::string text(bytes.substr(0, size));
        bytes.remove_prefix(size);
        return text;
    }

private:
    std::string_view bytes;
};

std::string Encode(const Request& request) {
    Writer writer;
    writer.Number(request.ticket);
    writer.Text(request.title);
    writer.Text(request.text);
    writer.Number(static_cast<std::uint32_t>(request.buttons.size()));
    for (const Dialogs::Button& button : request.buttons) {
        writer.Number(static_cast<std::uint32_t>(button.key));
        writer.Text(button.text);
    }
    return writer.Message();
}

// Nothing once the game's end of the line is closed.
std::optional<Request> Receive(int line) {
    std::uint32_t size = 0;
    if (recv(line, &size, sizeof size, MSG_WAITALL) != sizeof size)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (recv(line, bytes.data(), size, MSG_WAITALL) != static_cast<ssize_t>(size))
        return std::nullopt;
    Reader reader(bytes);
    Request request;
    request.ticket = reader.Number();
    request.title = reader.Text();
    request.text = reader.Text();
    for (std::uint32_t count = reader.Number(); count > 0 && request.buttons.size() < 8; --count) {
        const auto key = static_cast<Dialogs::Key>(reader.Number());
        request.buttons.push_back({reader.Text(), key});
    }
    return request;
}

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

// Where there is no desktop this fails at once, and the log has the message anyway.
int ShowAndWait(const Request& request) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const Dialogs::Button& button : request.buttons)
        buttons.push_back({KeyFlags(button.key), static_cast<int>(buttons.size()), button.text.c_str()});
    const std::string text = AsSentences(request.text);
    const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    nullptr,
                                    request.title.c_str(),
                                    text.c_str(),
                                    static_cast<int>(buttons.size()),
                                    buttons.data(),
                                    nullptr};
    int button = Dialogs::NoButton;
    if (SDL_ShowMessageBox(&dialog, &button) != 0)
        return Dialogs::NoButton;
    return button;
}

void Send(int line, const Reply& reply) {
    send(line, &reply, sizeof reply, MSG_NOSIGNAL);
}

// Ends the dialog's whole group, the library's own processes too.
void EndDialog(int) {
    kill(0, SIGKILL);
}

// One dialog, in a process group of its own, so that whatever the library starts to show it goes with it. It goes
// with the process that shows the dialogs however that ends, also when it is killed with the game's whole group.
class Shown {
public:
    explicit Shown(const Request& request) : ticket(request.ticket) {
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
            const int button = ShowAndWait(request);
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
    int ReadAnswer() const {
        int button = Dialogs::NoButton;
        if (read(answer, &button, sizeof button) != sizeof button)
            return Dialogs::NoButton;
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
            Send(line, {shown->ticket, shown->ReadAnswer()});
            shown.reset();
        }
        if (waits[0].revents != 0) {
            const auto request = Receive(line);
            if (!request)
                break;
            if (shown)
                Send(line, {shown->ticket, Dialogs::NoButton});
            shown.reset();
            shown.emplace(*request);
            if (shown->Answer() < 0) {
                Send(line, {shown->ticket, Dialogs::NoButton});
                shown.reset();
            }
        }
    }
    shown.reset();
    _exit(0);
}

} // namespace

Dialogs::Dialogs() {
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

Dialogs::~Dialogs() {
    if (line >= 0)
        close(line);
    if (shower > 0)
        waitpid(shower, nullptr, 0);
}

Dialogs::Ticket Dialogs::Show(const std::string& title, const std::string& text, std::vector<Button> buttons) {
    if (buttons.empty())
        buttons.push_back({"OK", Key::Both});
    const Ticket ticket = ++last;
    Log::Info("The player is shown: {}", text);
    std::tie(lastTitle, lastText, lastButtons) = std::tie(title, text, buttons);
    const std::string message = Encode({ticket, title, text, std::move(buttons)});
    if (line < 0 || send(line, message.data(), message.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(message.size()))
        answers.emplace_back(ticket, NoButton);
    return ticket;
}

std::optional<int> Dialogs::Answer(Ticket ticket) {
    Receive(0);
    const auto found = std::ranges::find(answers, ticket, &std::pair<Ticket, int>::first);
    if (found != answers.end())
        return found->second;
    if (line < 0)
        return NoButton;
    return std::nullopt;
}

std::optional<int> Dialogs::Await(Ticket ticket) {
    constexpr int EventsEveryMilliseconds = 50;
    for (;;) {
        if (const auto answer = Answer(ticket))
            return answer;
        if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
            SDL_PumpEvents();
            if (SDL_Event quit; SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0)
                return std::nullopt;
        }
        Receive(EventsEveryMilliseconds);
    }
}

std::optional<Dialogs::Ticket> Dialogs::Showing() {
    if (last == 0 || Answer(last))
        return std::nullopt;
    return last;
}

void Dialogs::ShowAgain() {
    if (Showing())
        Show(std::string(lastTitle), std::string(lastText), lastButtons);
}

void Dialogs::Receive(int waitMilliseconds) {
    if (line < 0)
        return;
    for (pollfd wait{line, POLLIN, 0}; poll(&wait, 1, waitMilliseconds) > 0; waitMilliseconds = 0) {
        Reply reply{};
        if (recv(line, &reply, sizeof reply, MSG_WAITALL) != sizeof reply) {
            close(std::exchange(line, -1)); // Its process is gone, and so are its dialogs.
            return;
        }
        answers.emplace_back(reply.ticket, reply.button);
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
