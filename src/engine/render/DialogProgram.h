#pragma once

#include "engine/render/DialogWire.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The care of the process that shows the game's dialogs, for `Dialogs`, which decides what they show. It starts the
// process, keeps the game's end of their line, keeps what the line hasn't taken yet, and hears what the process says:
// at most a few replies a frame, so that nothing it says holds up the game. It notices the process gone, holding a
// dialog up, or saying more than its dialogs could have it say, and ends it, waiting a moment at most.
class DialogProgram {
public:
    // A process that shows them, and this one's end of its line.
    struct Process {
        // -1 where none could be started.
        int line = -1;
        // 0 where it is none of this one's to wait for.
        int process = 0;
    };
    using Start = std::function<Process()>;
    // What came since the line was last heard.
    struct Heard {
        std::vector<DialogWire::Reply> replies;
        // After those replies, the line broke, or the process is to be let go.
        bool gone = false;
        // The descriptor that the wait was given to wake at is readable.
        bool woken = false;
    };

    // Through the processes that `start` starts, each at the other end of the line it gives, which is then this one's
    // to close. The first is started here.
    explicit DialogProgram(Start start);
    ~DialogProgram();
    DialogProgram(const DialogProgram&) = delete;
    DialogProgram& operator=(const DialogProgram&) = delete;

    // `tessel-dialogs` in the game's program folder. Only from the game's main thread: the kernel ends the program
    // with the thread that started it, so that it never outlives the game.
    static Process Spawn();

    // To the process, or to a new one where there is none or its line is broken. What the line doesn't take at once
    // waits for it, in place of an older request that waits whole. False where no process takes it.
    bool Send(const DialogWire::Request& request);
    // Waits that long at most for the line, or for `wake`; then hears what came, and sends on what waits.
    Heard Receive(int waitMilliseconds, int wake = -1);
    // The process said that it has the request sent last.
    void Took();
    // Whether the process has held up the request sent last as long as it may, taking none of it, or stopped.
    bool HeldUp();
    // Closes the line, and ends the process: it ends with its line at once, and one that doesn't is given a moment.
    void LetGo();
    // Counts the processes started: a reply heard from one is no concern of another.
    unsigned Started() const { return started; }

private:
    void Begin();
    bool Flush();
    bool Hear(std::vector<DialogWire::Reply>& replies);

    Start start;
    Process process;
    unsigned started = 0;
    // What waits for the line: the rest of a request that it took a part of, and after that, the newest request.
    std::string sending, waiting;
    // The start of a reply whose rest is still to come.
    std::string received;
    // Requests put on this process's line, whole or in part, and the replies heard from it.
    int requests = 0, replies = 0;
    // Whether the process said that it has the request sent last; and since when it has held that up, from when its
    // line last took some of it until it says that it has it, or from when it was found stopped.
    bool taken = false;
    std::optional<std::chrono::steady_clock::time_point> heldSince;
};

} // namespace engine
