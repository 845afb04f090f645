#include "engine/render/Dialogs.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/DialogWire.h"
#include "engine/render/Display.h"
#include "engine/render/backend/DesktopWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>
#include <tuple>
#include <utility>

namespace engine {

Dialogs::Dialogs() : Dialogs(&DialogProgram::Spawn) {}

Dialogs::Dialogs(Start start) : program(std::move(start)) {}

Dialogs::~Dialogs() = default;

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

// To the process that shows them, or to a new one where there is none, or it is gone.
void Dialogs::SendUnseen() {
    const Dialog together = Together(unseen);
    carrier = ++last;
    carrierButtons = together.buttons.size();
    if (program.Send({*carrier, together, windowName})) {
        Log::Info("The player is shown: {}", together.text);
        return;
    }
    Log::Warning("No dialog can show the player: {}", together.text);
    AnswerUnseen(NotShown);
}

// What it showed is shown again by a new one.
void Dialogs::Gone() {
    program.LetGo();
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

// Where the game waits for a dialog, a process that doesn't take it, or is stopped, holds the game up: it is let go,
// and a new one shows the dialog.
void Dialogs::NoticeHeldUp() {
    if (!carrier || !program.HeldUp())
        return;
    program.LetGo();
    WentUnanswered(Format("The dialogs' process held a dialog up for {} s", MostHeldSeconds));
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

// What came, or until `wake` is readable, which it tells.
bool Dialogs::Receive(int waitMilliseconds, int wake) {
    const unsigned heardFrom = program.Started();
    const DialogProgram::Heard heard = program.Receive(waitMilliseconds, wake);
    // A reply may let the process go, and start a new one: what the gone one said after it is nothing of the new one's.
    for (const DialogWire::Reply& reply : heard.replies) {
        if (program.Started() != heardFrom)
            return heard.woken;
        OnReply(reply);
    }
    if (heard.gone && program.Started() == heardFrom)
        Gone();
    return heard.woken;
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
    switch (reply.button) {
    case DialogWire::Taken: program.Took(); return;
    case DialogWire::EndedUnanswered: WentUnanswered("A dialog went without an answer"); return;
    case DialogWire::Stopped:
        WentUnanswered(Format("A dialog's process was stopped for {} s and ended", MostHeldSeconds));
        return;
    case NotShown: Log::Warning("That dialog could not be shown"); break;
    case NoButton: break;
    default:
        // As from a program that is not the game's, which would otherwise answer a question with what it doesn't ask.
        if (reply.button < 0 || static_cast<std::size_t>(reply.button) >= carrierButtons) {
            WentUnanswered("The dialogs' process gave an answer that is none of its dialog's");
            return;
        }
    }
    unanswered = 0;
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
