#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The desktop's dialogs, `Global<Dialogs>()`: they tell the player what must not be missed, and ask what to do about
// it. A process of the game's own shows them, so that the game never waits inside one, and each goes when the game
// ends, also when it is killed: that process sees the game's end of their line close. Only one shows at a time; a new
// one takes the place of the one that shows.
class Dialogs {
public:
    enum class Key { None, Return, Escape, Both };
    struct Button {
        std::string text;
        // The key that chooses it.
        Key key = Key::None;
    };
    using Ticket = unsigned;
    // The answer of a dialog that was closed without a button, taken over by another, or couldn't be shown.
    static constexpr int NoButton = -1;

    // Starts the process that shows them. Before the window opens, then: the process is a copy of the game as it is,
    // and a copy of a game with a window would speak to the desktop over the game's own line.
    Dialogs();
    // Closes them all.
    ~Dialogs();
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;

    // Returns at once. `text` is a message as the log has it, or several, one to a line; each line is shown beginning
    // with a capital and ending with a full stop. With no buttons, it has an "OK".
    Ticket Show(const std::string& title, const std::string& text, std::vector<Button> buttons = {});
    // The index of the button that answered it; nothing while it shows.
    std::optional<int> Answer(Ticket ticket);
    // Until it is answered, or the application is asked to quit (the window's close, or a signal to end), which
    // gives nothing and is taken from the events.
    std::optional<int> Await(Ticket ticket);
    // The newest dialog, if it still shows.
    std::optional<Ticket> Showing();
    // Shows the newest dialog again, if it still shows, so that it comes over a window that opened after it. It has a
    // new ticket; the old one is answered with no button.
    void ShowAgain();

    // Shows what keeps the game from running, and waits for it to be closed, or for a signal to end.
    static void TellAndWait(const std::string& title, const std::string& text);

private:
    void Receive(int waitMilliseconds);

    int line = -1; // to the process that shows them
    int shower = -1;
    Ticket last = 0;
    std::string lastTitle, lastText;
    std::vector<Button> lastButtons;
    std::vector<std::pair<Ticket, int>> answers;
};

} // namespace engine
