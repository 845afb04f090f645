#include "engine/render/Dialogs.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/DialogWire.h"
#include "engine/render/Display.h"
#include "engine/render/backend/DesktopWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iterator>
#include <tuple>
#include <utility>

namespace engine {

Dialogs::Dialogs() : Dialogs(&Dialogs::StartProgram) {}

Dialogs::Dialogs(Start starter) : start(std::move(starter)) {
    program = Started();
}

Dialogs::~Dialogs() {
    LetGo();
}

// Its process holds its end of the line and nothing else of the game's: no descriptor of the save, its lock or the
// window's connection to the desktop, nor the game's output, so that a reader of that output sees it end with the game.
Dialogs::Program Dialogs::StartProgram() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        Log::Error("dialogs can't be shown: {}", std::strerror(errno));
        return {};
    }
    const std::string program = Application::ProgramFolder() + "tessel-dialogs";
    posix_spawn_file_actions_t descriptors;
    posix_spawn_file_actions_init(&descriptors);
    // The line first, where it may lie among the standard descriptors of a game started without them.
    posix_spawn_file_actions_adddup2(&descriptors, ends[1], DialogWire::ProgramLine);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&descriptors, standard, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&descriptors, DialogWire::ProgramLine + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t process = -1;
    const int failure = posix_spawn(&process, program.c_str(), &descriptors, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&descriptors);
    close(ends[1]);
    if (failure != 0) {
        Log::Error("dialogs can't be shown, as {} can't be started: {}", program, std::strerror(failure));
        close(ends[0]);
        return {};
    }
    return {ends[0], process};
}

// Its end of the line never waits for the process to read.
Dialogs::Program Dialogs::Started() {
    const Program started = start();
    ++programs;
    if (started.line >= 0 && fcntl(started.line, F_SETFL, fcntl(started.line, F_GETFL) | O_NONBLOCK) != 0)
        Log::Warning("The line to the dialogs' process may wait for it: {}", std::strerror(errno));
    return started;
}

void Dialogs::Update() {
    Receive(0);
}

Dialogs::Ticket Dialogs::Show(const std::string& title, const std::string& text, std::vector<Button> buttons,
                              std::optional<Shorter> shorter) {
    const bool asks = !buttons.empty();
    if (!asks)
        buttons.push_back({"OK", Key::Both});
    Receive(0); // What the player has closed by now goes with no later dialog.
    const Ticket ticket = ++last;
    Add(unseen, {ticket, {title, text, std::move(buttons)}, asks, std::move(shorter)});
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
// is read once, where it was first told, and a question leaves out why it asks where a message before it says that.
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
        const bool saidWhy = message->shorter && !message->shorter->why.empty() &&
                             std::ranges::any_of(told, [message](const std::string* earlier) {
                                 return earlier->find(message->shorter->why) != std::string::npos;
                             });
        const std::string& text = saidWhy ? message->shorter->text : message->dialog.text;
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
    taken = false;
    heldSince = std::chrono::steady_clock::now();
    if (Send(*carrier, together)) {
        Log::Info("The player is shown: {}", together.text);
        return;
    }
    Log::Warning("No dialog can show the player: {}", together.text);
    AnswerUnseen(NotShown);
}

// To the process that shows them, or to a new one where there is none, or it is gone. What the line doesn't take at
// once waits for it, in place of an older dialog that waits whole: the process shows only the newest anyway.
bool Dialogs::Send(Ticket dialog, const Dialog& shown) {
    for (int tries = 0; tries < 2; ++tries) {
        if (program.line < 0)
            program = Started();
        if (program.line < 0)
            return false;
        (sending.empty() ? sending : waiting) = DialogWire::Encode({dialog, shown, windowName});
        if (Flush())
            return true;
        LetGo();
    }
    return false;
}

// As much as the line takes now; false once it is broken.
bool Dialogs::Flush() {
    while (!sending.empty()) {
        const ssize_t sent = send(program.line, sending.data(), sending.size(), MSG_NOSIGNAL);
        if (sent < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        sending.erase(0, static_cast<std::size_t>(sent));
        if (!taken)
            heldSince = std::chrono::steady_clock::now();
        if (sending.empty())
            sending = std::exchange(waiting, {});
    }
    return true;
}

// What it showed is shown again by a new one.
void Dialogs::Gone() {
    LetGo();
    if (carrier)
        WentUnanswered("The dialogs' process is gone");
}

// It is shown again, unless as many in a row went so: then it would only go so again.
void Dialogs::WentUnanswered(std::string_view how) {
    if (++unanswered < MostUnanswered) {
        Log::Warning("{}, so what it showed is shown again", how);
        SendUnseen();
        return;
    }
    unanswered = 0;
    Log::Warning("{}, and {} dialogs in a row went without an answer, so none can show the player: {}", how,
                 MostUnanswered, Together(unseen).text);
    AnswerUnseen(NotShown);
}

namespace {

// Whether it ended in that time, and was reaped.
bool ReapedWithin(pid_t process, std::chrono::milliseconds patience) {
    using Steady = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds Poll{10};
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    const Steady::time_point deadline = Steady::now() + patience;
    bool reaped = false;
    for (;;) {
        // One that is not this one's child any more has nothing to reap.
        const pid_t waited = waitpid(process, nullptr, WNOHANG);
        if (waited == process || (waited < 0 && errno != EINTR)) {
            reaped = true;
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now());
        if (left.count() <= 0)
            break;
        pollfd wait{ended, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(ended >= 0 ? left.count() : std::min(left, Poll).count()));
    }
    if (ended >= 0)
        close(ended);
    return reaped;
}

} // namespace

namespace {

// It hears nothing then, nor passes on an answer that the player gave.
bool Stopped(pid_t process) {
    siginfo_t stop{};
    return process > 0 && waitid(P_PID, static_cast<id_t>(process), &stop, WSTOPPED | WNOHANG | WNOWAIT) == 0 &&
           stop.si_pid == process;
}

} // namespace

// Where the game waits for a dialog, a process that doesn't take it, or is stopped, holds the game up: it is let go,
// and a new one shows the dialog.
void Dialogs::NoticeHeldUp() {
    using namespace std::chrono;
    if (!carrier)
        return;
    if (Stopped(program.process))
        heldSince = heldSince.value_or(steady_clock::now());
    else if (taken)
        heldSince.reset();
    if (!heldSince || steady_clock::now() - *heldSince < seconds(MostHeldSeconds))
        return;
    LetGo();
    WentUnanswered(Format("The dialogs' process held a dialog up for {} s", MostHeldSeconds));
}

// Its dialogs go with it. A closed line tells the process to end, and it does at once; one that is stopped, or
// doesn't read, is given a moment and then ended, so that it never holds up the game's end.
void Dialogs::LetGo() {
    constexpr std::chrono::milliseconds Patience{1000};
    sending.clear();
    waiting.clear();
    received.clear();
    if (program.line >= 0)
        close(std::exchange(program.line, -1));
    const int process = std::exchange(program.process, 0);
    if (process <= 0 || ReapedWithin(process, Patience))
        return;
    Log::Warning("The dialogs' process didn't end with its line, so it is ended");
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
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

// A signal to end, which SDL turns into a quit, now that the window's close comes as an event of its own: all that
// came so far.
bool AskedToEnd() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return false;
    SDL_PumpEvents();
    bool asked = false;
    for (SDL_Event quit; SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0;)
        asked = true;
    return asked;
}

// Of the window's events so far, which nobody else reads while the game waits.
bool WindowClosed() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return false;
    bool closed = false;
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0;)
        closed = closed || event.window.event == SDL_WINDOWEVENT_CLOSE;
    return closed;
}

} // namespace

// A signal that came with the answer is left for the next wait, so that it is never lost.
std::optional<int> Dialogs::Await(Ticket ticket) {
    constexpr int EventsEveryMilliseconds = 50;
    if (std::ranges::find(notShown, ticket, &Message::ticket) != notShown.end())
        ShowWhatWasNotShown();
    for (;;) {
        if (const auto answer = Answer(ticket))
            return answer;
        if (AskedToEnd())
            return std::nullopt;
        if (WindowClosed())
            ShowAgain();
        if (window)
            window->DrawAgain(); // Its scene may be gone, as at the close.
        Receive(EventsEveryMilliseconds);
        NoticeHeldUp();
    }
}

std::optional<Dialogs::Ticket> Dialogs::NotShownYet() const {
    if (notShown.empty())
        return std::nullopt;
    return notShown.back().ticket;
}

// Before what shows now, which came after it.
void Dialogs::ShowWhatWasNotShown() {
    std::vector<Message> messages = std::exchange(notShown, {});
    for (const Message& message : messages)
        answers.erase(message.ticket);
    for (Message& message : unseen)
        Add(messages, std::move(message));
    unseen = std::move(messages);
    SendUnseen();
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

// Until nothing more comes, or `wake` is readable, which it tells.
bool Dialogs::Receive(int waitMilliseconds, int wake) {
    for (;; waitMilliseconds = 0) {
        if (program.line < 0 && wake < 0 && waitMilliseconds < 0)
            return false;
        const auto sends = static_cast<short>(sending.empty() ? 0 : POLLOUT);
        pollfd waits[2] = {{program.line, static_cast<short>(POLLIN | sends), 0}, {wake, POLLIN, 0}};
        if (poll(waits, 2, waitMilliseconds) <= 0)
            return false;
        if (waits[1].revents != 0)
            return true;
        // First what came, which an answer may be among, however the line ends; then what it heard may have changed
        // the line, which is looked at again.
        if ((waits[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            if (!Hear())
                Gone();
            continue;
        }
        if ((waits[0].revents & POLLOUT) != 0 && !Flush())
            Gone();
    }
}

// What has come, each reply in turn; false once the line is closed, after what came before that.
bool Dialogs::Hear() {
    const int line = program.line;
    const unsigned heard = programs;
    bool open = true;
    for (char bytes[256];;) {
        const ssize_t got = recv(line, bytes, sizeof bytes, 0);
        if (got > 0) {
            received.append(bytes, static_cast<std::size_t>(got));
            continue;
        }
        open = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        if (!open || errno != EINTR)
            break;
    }
    // A reply may let the process go, and start a new one, whose line is another even where its number is the same.
    while (programs == heard && program.line == line) {
        const auto reply = DialogWire::TakeReply(received);
        if (!reply)
            return open;
        OnReply(*reply);
    }
    return true;
}

void Dialogs::OnReply(const DialogWire::Reply& reply) {
    if (reply.button == DialogWire::Unwatched) {
        Log::Warning("The dialogs' process can't hear a dialog's own process end, only its window go: {}",
                     std::strerror(reply.error));
        return;
    }
    // The answer of one that a later dialog took the place of, showing what it showed, is that dialog's.
    if (reply.ticket != carrier)
        return;
    if (reply.button == DialogWire::Taken) {
        taken = true;
        heldSince.reset();
        return;
    }
    if (reply.button == DialogWire::EndedUnanswered) {
        WentUnanswered("A dialog went without an answer");
        return;
    }
    if (reply.button == DialogWire::Stopped) {
        WentUnanswered(Format("A dialog's own process was stopped for {} s, so it was ended", MostHeldSeconds));
        return;
    }
    unanswered = 0;
    if (reply.button == NotShown)
        Log::Warning("That dialog could not be shown");
    AnswerUnseen(reply.button);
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
    constexpr int WaitMilliseconds = 100;
    while (!dialogs.Answer(ticket)) {
        if (dialogs.Receive(WaitMilliseconds, signals.Wake()))
            return;
        dialogs.NoticeHeldUp();
    }
}

} // namespace engine
