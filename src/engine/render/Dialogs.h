#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Display;

// The desktop's dialogs, `Global<Dialogs>()`: they tell the player what must not be missed, and ask what to do about
// it. A process of the game's own shows them, so that the game never waits inside one, and each goes when the game
// ends, also when it is killed: that process sees the game's end of their line close.
//
// Only one shows at a time, and a new one takes the place of the one that shows. What a dialog tells is seen once the
// player has closed it: until then, it is shown again with what comes after it, in one dialog, a message a line, and
// once however often it is told. So two messages of one frame are both read, and so is one told while the window hid
// it. What no dialog could show waits for where the game may wait and show it itself. A question comes last in its
// dialog, with its buttons; of two questions, the newer takes the place of the older, which is answered with no button.
class Dialogs {
public:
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
    // The answer of a dialog that was closed without a button, or of a question that a newer one took the place of.
    static constexpr int NoButton = -1;
    // The answer of one that couldn't be shown: there is no desktop, or the process that shows them is gone.
    static constexpr int NotShown = -2;
    // Shows a dialog in this process and waits for it; the button's index, NoButton or NotShown.
    using ShowHere = std::function<int(const Dialog&)>;

    // Starts the process that shows them. Before the window opens, then: the process is a copy of the game as it is,
    // and a copy of a game with a window would speak to the desktop over the game's own line.
    Dialogs();
    // Through a process that the caller started at the other end of `line`, which is now this one's to close; what
    // that process can't show, `showHere` shows.
    Dialogs(int line, ShowHere showHere);
    // Closes them all.
    ~Dialogs();
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;

    // Returns at once. `text` is a message as the log has it, or several, one to a line; each line is shown beginning
    // with a capital and ending with a full stop. With no buttons, it has an "OK".
    Ticket Show(const std::string& title, const std::string& text, std::vector<Button> buttons = {});
    // The index of the button that answered it, 0 for the "OK" of a message shown with a question; nothing while it
    // shows.
    std::optional<int> Answer(Ticket ticket);
    // Until it is answered, or the application is asked to quit (the window's close, or a signal to end), which
    // gives nothing and is taken from the events. What its process couldn't show, this process shows, with all else
    // that it couldn't, and waits for it: so it is for where the game may wait, as at the close. A quit asked for
    // before the answer came is the answer's to settle: a button holds, and a dialog closed without one gives
    // nothing. NotShown where no dialog can be shown at all.
    std::optional<int> Await(Ticket ticket);
    // The newest message that no dialog could show, which `Await` shows in this process with all else that wasn't.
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
    };

    void Add(std::vector<Message>& messages, Message message);
    static Dialog Together(const std::vector<Message>& messages);
    void SendUnseen();
    void Receive(int waitMilliseconds);
    void AnswerUnseen(int button);
    void AnswerAll(const std::vector<Message>& messages, int button);
    int ShowHereWhatWasNotShown(Ticket ticket);

    int line = -1; // to the process that shows them
    int shower = -1;
    Ticket last = 0; // of the messages, and of the dialogs that carry them
    // The dialog that shows `unseen`, while it shows.
    std::optional<Ticket> carrier;
    std::vector<Message> unseen, notShown;
    std::map<Ticket, int> answers;
    ShowHere showHere;
    Display* window = nullptr;
    // The window's, as the desktop names it to the process that shows them.
    std::uint64_t windowName = 0;
};

} // namespace engine
