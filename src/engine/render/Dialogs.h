#pragma once

#include "engine/render/DialogProgram.h"
#include "engine/render/DialogWire.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Display;

// The desktop's dialogs, `Global<Dialogs>()`: they tell the player what must not be missed, and ask what to do about
// it. A program of the game's own shows them, started afresh beside the game rather than as a copy of it, so that the
// game never waits inside a dialog, and nothing that shows one holds the game's save, its lock or its window. Each
// dialog goes when the game ends, also when it is killed: that program sees the game's end of their line close. When
// the program is found gone, a new one is started, and shows what the gone one showed.
//
// Only one shows at a time, and a new one takes the place of the one that shows. What a dialog tells is seen once the
// player has closed it: until then, it is shown again with what comes after it, in one dialog, a message a line, and
// once however often it is told. So two messages of one frame are both read, and so is one told while the window hid
// it. What no dialog could show waits for where the game may wait, and is shown again there. A question comes last in
// its dialog, with its buttons, and in fewer words where a message before it says why it asks; of two questions, the
// newer takes the place of the older, which is answered with no button.
class Dialogs {
public:
    using Key = DialogWire::Key;
    using Button = DialogWire::Button;
    using Dialog = DialogWire::Dialog;
    // A question's words for where a message shown with it says `why` already.
    struct Shorter {
        std::string why, text;
    };
    using Ticket = DialogWire::Ticket;
    static constexpr int NoButton = DialogWire::NoButton;
    static constexpr int NotShown = DialogWire::NotShown;
    using Program = DialogProgram::Process;
    using Start = DialogProgram::Start;
    // Dialogs in a row that may go without an answer, their process killed or crashed or their window destroyed,
    // before no dialog is taken to show: each is shown again, through a new process where that one is gone.
    static constexpr int MostUnanswered = 3;
    // How long the process may hold up a dialog where the game waits for it, taking none, or stopped, before it is
    // taken as gone.
    static constexpr int MostHeldSeconds = DialogWire::MostHeldSeconds;

    // Through `tessel-dialogs` in the game's program folder.
    Dialogs();
    // Through the processes that `start` starts, each at the other end of the line it gives, which is then this one's
    // to close. The first is started here.
    explicit Dialogs(Start start);
    // Closes them all, and waits a moment for the process to end with its line: one that doesn't is ended.
    ~Dialogs();
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;

    // Once a frame: hears what the process says, sends what waits for its line, and notices it gone. It waits on the
    // process only where the line broke, and then for a moment at most.
    void Update();
    // Returns at once. `text` is a message as the log has it, or several, one to a line; each line is shown beginning
    // with a capital and ending with a full stop. With no buttons, it has an "OK".
    Ticket Show(const std::string& title, const std::string& text, std::vector<Button> buttons = {},
                std::optional<Shorter> shorter = std::nullopt);
    // The index of the button that answered it, 0 for the "OK" of a message shown with a question; nothing while it
    // shows.
    std::optional<int> Answer(Ticket ticket);
    // Until it is answered, or a signal to end comes, which gives nothing and is taken from the events; a close of
    // the window while it waits shows it again. What no dialog could show, it shows again, with all else that wasn't,
    // and waits for it: so it is for where the game may wait, as at the close. NotShown where no dialog can be shown
    // at all.
    std::optional<int> Await(Ticket ticket);
    // The newest message that no dialog could show, which `Await` shows again with all else that wasn't.
    std::optional<Ticket> NotShownYet() const;
    // The newest message, if its dialog still shows.
    std::optional<Ticket> Showing();
    // Shows the newest dialog again, if it still shows, so that it comes over a window that opened after it. What it
    // shows keeps its tickets.
    void ShowAgain();
    // Makes each dialog from now on the window's own on the desktop, which keeps it over the window and moves it with
    // it, and keeps the window drawn while the game awaits an answer; with none, before the window closes, no more.
    void BelongTo(Display* window);

    // Shows what keeps the game from running, and waits for it to be closed, or for a signal to end.
    static void TellAndWait(const std::string& title, const std::string& text);

private:
    struct Message {
        Ticket ticket = 0;
        Dialog dialog;
        bool asks = false;
        std::optional<Shorter> shorter;
    };

    void Add(std::vector<Message>& messages, Message message);
    static Dialog Together(const std::vector<Message>& messages);
    void SendUnseen();
    bool Receive(int waitMilliseconds, int wake = -1);
    void OnReply(const DialogWire::Reply& reply);
    void NoticeHeldUp();
    void WentUnanswered(std::string_view how);
    void Gone();
    void AnswerUnseen(int button);
    void AnswerAll(const std::vector<Message>& messages, int button);
    void ShowWhatWasNotShown();

    DialogProgram program;
    // Dialogs that went without an answer since the last answer.
    int unanswered = 0;
    Ticket last = 0; // of the messages, and of the dialogs that carry them
    // The dialog that shows `unseen`, while it shows, and how many buttons it has.
    std::optional<Ticket> carrier;
    std::size_t carrierButtons = 0;
    std::vector<Message> unseen, notShown;
    std::map<Ticket, int> answers;
    Display* window = nullptr;
    // The window's, as the desktop names it to the process that shows them.
    std::uint64_t windowName = 0;
};

} // namespace engine
