#include "engine/render/DialogProgram.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

// Whether it ended in that time, and was reaped.
bool ReapedWithin(pid_t process, std::chrono::milliseconds patience) {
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

// It hears nothing then, nor passes on an answer that the player gave.
bool Stopped(pid_t process) {
    siginfo_t stop{};
    return process > 0 && waitid(P_PID, static_cast<id_t>(process), &stop, WSTOPPED | WNOHANG | WNOWAIT) == 0 &&
           stop.si_pid == process;
}

} // namespace

DialogProgram::DialogProgram(Start starter) : start(std::move(starter)) {
    Begin();
}

DialogProgram::~DialogProgram() {
    LetGo();
}

// It holds its end of the line and nothing else of the game's: no descriptor of the save, its lock or the window's
// connection to the desktop, nor the game's output, so that a reader of that output sees it end with the game.
DialogProgram::Process DialogProgram::Spawn() {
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
void DialogProgram::Begin() {
    process = start();
    ++started;
    requests = replies = 0;
    if (process.line >= 0 && fcntl(process.line, F_SETFL, fcntl(process.line, F_GETFL) | O_NONBLOCK) != 0)
        Log::Warning("The line to the dialogs' process may wait for it: {}", std::strerror(errno));
}

bool DialogProgram::Send(const DialogWire::Request& request) {
    taken = false;
    heldSince = Steady::now();
    for (int tries = 0; tries < 2; ++tries) {
        if (process.line < 0)
            Begin();
        if (process.line < 0)
            return false;
        if (sending.empty()) {
            sending = DialogWire::Encode(request);
            ++requests;
        } else {
            waiting = DialogWire::Encode(request);
        }
        if (Flush())
            return true;
        LetGo();
    }
    return false;
}

// As much as the line takes now; false once it is broken.
bool DialogProgram::Flush() {
    while (!sending.empty()) {
        const ssize_t sent = send(process.line, sending.data(), sending.size(), MSG_NOSIGNAL);
        if (sent < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        sending.erase(0, static_cast<std::size_t>(sent));
        if (!taken)
            heldSince = Steady::now();
        if (sending.empty() && !waiting.empty()) {
            sending = std::exchange(waiting, {});
            ++requests;
        }
    }
    return true;
}

// One look at the line a call: what it says, however much, waits for the next.
DialogProgram::Heard DialogProgram::Receive(int waitMilliseconds, int wake) {
    Heard heard;
    if (process.line < 0 && wake < 0 && waitMilliseconds < 0)
        return heard;
    const auto sends = static_cast<short>(sending.empty() ? 0 : POLLOUT);
    pollfd waits[2] = {{process.line, static_cast<short>(POLLIN | sends), 0}, {wake, POLLIN, 0}};
    if (poll(waits, 2, waitMilliseconds) <= 0)
        return heard;
    heard.woken = waits[1].revents != 0;
    const short line = waits[0].revents;
    if (heard.woken || line == 0)
        return heard;
    if ((line & POLLNVAL) != 0) {
        // Closed by something else, and its number may be another's by now: it is forgotten, not closed.
        Log::Warning("The line to the dialogs' process is no descriptor any more, so the process is taken as gone");
        process.line = -1;
        heard.gone = true;
        return heard;
    }
    // First what came, which an answer may be among, however the line ends.
    if ((line & (POLLIN | POLLHUP | POLLERR)) != 0)
        heard.gone = !Hear(heard.replies);
    if (!heard.gone && (line & POLLOUT) != 0)
        heard.gone = !Flush();
    return heard;
}

// A few replies' worth of what has come, in turn; false once the line is closed, or the process says more than the
// requests that it took could have it say.
bool DialogProgram::Hear(std::vector<DialogWire::Reply>& heard) {
    char bytes[16 * sizeof(DialogWire::Reply)];
    ssize_t got = -1;
    do
        got = recv(process.line, bytes, sizeof bytes, 0);
    while (got < 0 && errno == EINTR);
    const bool open = got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    if (got > 0)
        received.append(bytes, static_cast<std::size_t>(got));
    for (const DialogWire::Reply& reply : DialogWire::TakeReplies(received)) {
        if (++replies > DialogWire::MostRepliesToARequest * requests) {
            Log::Warning("The dialogs' process says more than its dialogs could have it say, so it is let go");
            return false;
        }
        heard.push_back(reply);
    }
    return open;
}

void DialogProgram::Took() {
    taken = true;
    heldSince.reset();
}

bool DialogProgram::HeldUp() {
    if (Stopped(process.process))
        heldSince = heldSince.value_or(Steady::now());
    else if (taken)
        heldSince.reset();
    return heldSince && Steady::now() - *heldSince >= std::chrono::seconds(DialogWire::MostHeldSeconds);
}

// A closed line tells the process to end, and it does at once; one that is stopped, or doesn't read, is given a moment
// and then ended, so that it never holds up the game's end.
void DialogProgram::LetGo() {
    constexpr std::chrono::milliseconds Patience{1000};
    sending.clear();
    waiting.clear();
    received.clear();
    if (process.line >= 0)
        close(std::exchange(process.line, -1));
    const int ending = std::exchange(process.process, 0);
    if (ending <= 0 || ReapedWithin(ending, Patience))
        return;
    Log::Warning("The dialogs' process didn't end with its line, so it is ended");
    kill(ending, SIGKILL);
    waitpid(ending, nullptr, 0);
}

} // namespace engine
