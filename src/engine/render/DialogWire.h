#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the game speaks with `tessel-dialogs`, the program that shows its dialogs, over a stream socket: the game sends a
// dialog to show with its ticket, and hears back the button that answered it. Both programs are built together, so the
// wire has no version of its own.
namespace engine::DialogWire {

// Where the game hands the program its end of the line.
constexpr int ProgramLine = 3;
// Far more than any dialog says: a request longer than this is no dialog's, and the program takes it as the end of
// the line rather than make room for it.
constexpr std::uint32_t MostBytes = 1U << 20U;

enum class Key { None, Return, Escape, Both };
struct Button {
    std::string text;
    // The key that chooses it.
    Key key = Key::None;
};
struct Dialog {
    std::string title, text;
    std::vector<Button> buttons;
};
using Ticket = unsigned;
// How long a process of the dialogs' may be stopped while it holds a dialog, or take none that it was sent, before it
// is taken as gone: as long as a player would wait for a dialog that doesn't come.
constexpr int MostHeldSeconds = 5;

// The answer of a dialog that was closed without a button, or that a newer one took the place of.
constexpr int NoButton = -1;
// The answer of one that couldn't be shown: there is no desktop, or no process to show it could be started.
constexpr int NotShown = -2;

// What the program says in place of a button.
enum Said : std::int32_t {
    // The dialog went without an answer, as when its process was killed or crashed, or its window was destroyed: it
    // may show if it is shown again.
    EndedUnanswered = -3,
    // It shows, but the program can't hear its process end until its window goes; `error` says why.
    Unwatched = -4,
    // The program has it, and shows it: a program that says so of no dialog that it is sent doesn't read its line.
    Taken = -5,
    // The dialog's own process, or one that it started, was stopped for `MostHeldSeconds`, and the program ended them:
    // the dialog went without an answer, and may show if it is shown again.
    Stopped = -6,
};

struct Request {
    Ticket ticket = 0;
    Dialog dialog;
    // The desktop's name of the game's window, which the dialog belongs to; 0 while there is none.
    std::uint64_t window = 0;
};

struct Reply {
    Ticket ticket = 0;
    // A button's index, `NoButton` where the player closed it without one, `NotShown` where it can't be shown at all,
    // or one of `Said`.
    std::int32_t button = NoButton;
    // The program's `errno` where it has one to tell.
    std::int32_t error = 0;
};

// The bytes that carry it, its text cut where they would be more than `MostBytes`.
std::string Encode(const Request& request);
// Nothing once the other end of the line is closed, or it sends more than any dialog.
std::optional<Request> ReceiveRequest(int line);

// The most that the program says of one request: that it can't follow its process, that it has it or can't show it,
// and how it ended.
constexpr int MostRepliesToARequest = 3;

bool Send(int line, const Reply& reply);
// The whole replies of what was received, in order, taken off it; the start of one whose rest is to come stays.
std::vector<Reply> TakeReplies(std::string& received);

} // namespace engine::DialogWire
