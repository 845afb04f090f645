#include "engine/render/Dialogs.h"

#include "engine/render/DialogWire.h"
#include "engine/render/Display.h"
#include "engine/storage/KeyValueStore.h"
#include "support/Folders.h"
#include "support/FullDisk.h"
#include "support/LogTest.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace engine::test {
namespace {

using testing::HasSubstr;
using Ticket = Dialogs::Ticket;

const std::vector<Dialogs::Button> Question = {{"Try again", Dialogs::Key::Return},
                                               {"Quit without saving", Dialogs::Key::Escape}};

// The test plays the process that shows the dialogs, at the other end of their line, and each that is started after it.
class DialogsTest : public LogTest {
protected:
    DialogsTest() { Restart(); }
    ~DialogsTest() override {
        dialogs.reset();
        EndProcess();
    }

    // With a new process, and nothing shown yet.
    void Restart() {
        dialogs.reset();
        EndProcess();
        starts = 0;
        dialogs.emplace([this] { return StartProcess(); });
    }

    int StartProcess() {
        EndProcess();
        if (!canStart)
            return -1;
        ++starts;
        int ends[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return -1;
        process = ends[1];
        if (endsAtStart)
            EndProcess();
        return ends[0];
    }

    // What the game has sent since, of which the last shows.
    std::vector<DialogWire::Request> Sent() {
        std::vector<DialogWire::Request> sent;
        for (pollfd wait{process, POLLIN, 0}; process >= 0 && poll(&wait, 1, 0) > 0;) {
            const auto request = DialogWire::ReceiveRequest(process);
            if (!request)
                break;
            sent.push_back(*request);
        }
        return sent;
    }
    DialogWire::Request Showing() {
        const std::vector<DialogWire::Request> sent = Sent();
        EXPECT_FALSE(sent.empty()) << "no dialog was sent";
        return sent.empty() ? DialogWire::Request{} : sent.back();
    }
    void Answer(Ticket dialog, int button) { DialogWire::Send(process, DialogWire::Reply{dialog, button}); }
    // As the player does while the game waits: the text of what was answered. Where nothing shows in time, a signal
    // to end ends the wait.
    std::string AnswerWhenShown(int button) {
        pollfd wait{process, POLLIN, 0};
        const auto request = poll(&wait, 1, 10'000) > 0 ? DialogWire::ReceiveRequest(process) : std::nullopt;
        if (!request) {
            std::raise(SIGTERM);
            return "";
        }
        Answer(request->ticket, button);
        return request->dialog.text;
    }
    void EndProcess() {
        if (process >= 0)
            close(std::exchange(process, -1));
    }

    int process = -1;
    std::optional<Dialogs> dialogs;
    // As when the program is missing, or there is no desktop.
    bool canStart = true;
    // As a program that can't run.
    bool endsAtStart = false;
    int starts = 0;
};

std::vector<std::string> TextsOf(const std::vector<Dialogs::Button>& buttons) {
    std::vector<std::string> texts;
    for (const Dialogs::Button& button : buttons)
        texts.push_back(button.text);
    return texts;
}

TEST_F(DialogsTest, TwoTroublesOfOneFrameAreBothShownInOneDialog) {
    TempFolder folder;
    KeyValueStore store;
    store.Open(folder / "save.db");
    store.Set("lives", "%%");
    store.Commit();
    store.NameValue("lives", "your life count");
    store.SetTroubleReport([this](const std::string& message) { dialogs->Show("Tessel", message); });

    ExpectError("progress is not being saved");
    ExpectError("your life count is kept unsaved until there is room");
    const FullDisk full;
    store.KeepCopy(store.WhyKept("lives"), "lives");
    store.Set("lives", "5");
    store.Set("level", "13");
    store.Commit();

    const std::vector<DialogWire::Request> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().dialog.title, "Tessel");
    EXPECT_THAT(sent.back().dialog.text, testing::MatchesRegex(".*progress is not being saved\n.*your life count is "
                                                               "kept unsaved until there is room"));
    EXPECT_EQ(TextsOf(sent.back().dialog.buttons), std::vector<std::string>{"OK"});
}

TEST_F(DialogsTest, WhatStillShowsIsShownAgainWithWhatComesAfterItUntilThePlayerClosesIt) {
    const Ticket first = dialogs->Show("Tessel", "the first");
    const Ticket firstDialog = Showing().ticket;
    const Ticket second = dialogs->Show("Tessel", "the second");
    const DialogWire::Request both = Showing();
    EXPECT_EQ(both.dialog.text, "the first\nthe second");

    Answer(firstDialog, Dialogs::NoButton); // as its process does when a dialog takes the place of another
    EXPECT_FALSE(dialogs->Answer(first)) << "it shows in the later dialog still";
    EXPECT_EQ(dialogs->Showing(), second);
    dialogs->ShowAgain();
    const DialogWire::Request again = Showing();
    EXPECT_EQ(again.dialog.text, both.dialog.text);
    Answer(both.ticket, Dialogs::NoButton);
    EXPECT_FALSE(dialogs->Answer(second)) << "what shows again keeps its tickets";

    Answer(again.ticket, 0);
    EXPECT_EQ(dialogs->Answer(first), 0);
    EXPECT_EQ(dialogs->Answer(second), 0);
    EXPECT_FALSE(dialogs->Showing());
    dialogs->Show("Tessel", "the third");
    EXPECT_EQ(Showing().dialog.text, "the third") << "what the player closed was seen";
}

TEST_F(DialogsTest, AQuestionKeepsItsButtonsAndComesLast) {
    const Ticket question = dialogs->Show("Tessel", "save again?", Question);
    const Ticket message = dialogs->Show("Tessel", "the disk is full");
    const DialogWire::Request shown = Showing();
    EXPECT_EQ(shown.dialog.text, "the disk is full\nsave again?");
    EXPECT_EQ(TextsOf(shown.dialog.buttons), TextsOf(Question));
    Answer(shown.ticket, 1);
    EXPECT_EQ(dialogs->Answer(question), 1);
    EXPECT_EQ(dialogs->Answer(message), 0);

    const Ticket older = dialogs->Show("Tessel", "save?", Question);
    dialogs->Show("Tessel", "save again?", {{"Yes", Dialogs::Key::Both}});
    EXPECT_EQ(dialogs->Answer(older), Dialogs::NoButton) << "a newer question took its place";
    EXPECT_EQ(Showing().dialog.text, "save again?");
}

TEST_F(DialogsTest, WhatAGoneProcessShowedANewOneShowsWithWhatComesAfterIt) {
    const struct {
        const char* when;
        bool goneBeforeItIsAsked;
    } cases[] = {{"gone before it is asked", true}, {"gone while it asks", false}};
    for (const auto& [when, goneBeforeItIsAsked] : cases) {
        SCOPED_TRACE(when);
        Restart();
        const Ticket told = dialogs->Show("Tessel", "the disk is full");
        if (goneBeforeItIsAsked)
            EndProcess();
        const Ticket question = dialogs->Show("Tessel", "save again?", Question);
        if (!goneBeforeItIsAsked) {
            Sent();
            EndProcess();
            EXPECT_FALSE(dialogs->Answer(question)) << "it shows in a new process";
        }

        EXPECT_EQ(starts, 2);
        const DialogWire::Request shown = Showing();
        EXPECT_EQ(shown.dialog.text, "the disk is full\nsave again?");
        EXPECT_EQ(TextsOf(shown.dialog.buttons), TextsOf(Question));
        Answer(shown.ticket, 1);
        EXPECT_EQ(dialogs->Await(question), 1);
        EXPECT_EQ(dialogs->Answer(told), 0);
    }
}

TEST_F(DialogsTest, AMessageToldAgainBeforeItIsSeenIsReadOnce) {
    dialogs->Show("Tessel", "the disk is full");
    dialogs->Show("Tessel", "a value can't be read");
    dialogs->Show("Tessel", "the disk is full");
    EXPECT_EQ(Showing().dialog.text, "the disk is full\na value can't be read");

    Restart();
    EndProcess();
    for (int told = 0; told < 3; ++told)
        dialogs->Show("Tessel", "the disk is full");
    dialogs->Show("Tessel", "save again?", Question);
    EXPECT_EQ(Showing().dialog.text, "the disk is full\nsave again?");
}

// Where no process could be started to show it, it is shown once the game may wait for it, by one started then.
TEST_F(DialogsTest, WhatNoDialogCouldShowIsShownWhereTheGameMayWait) {
    canStart = false;
    EndProcess();
    EXPECT_FALSE(dialogs->NotShownYet());
    const Ticket first = dialogs->Show("Tessel", "the disk is full");
    const Ticket last = dialogs->Show("Tessel", "a value can't be read");
    EXPECT_EQ(dialogs->Answer(first), Dialogs::NotShown);
    EXPECT_FALSE(dialogs->Showing());
    ASSERT_EQ(dialogs->NotShownYet(), last);

    canStart = true;
    dialogs->Show("Tessel", "a third");
    EXPECT_EQ(Showing().dialog.text, "a third") << "not while the game runs";

    std::string shown;
    std::jthread player([this, &shown] { shown = AnswerWhenShown(0); });
    EXPECT_EQ(dialogs->Await(last), 0);
    player.join();
    EXPECT_EQ(shown, "the disk is full\na value can't be read\na third");
    EXPECT_EQ(dialogs->Answer(first), 0);
    EXPECT_FALSE(dialogs->NotShownYet()) << "it was seen";

    canStart = false;
    EndProcess();
    const Ticket unseen = dialogs->Show("Tessel", "the disk is full");
    EXPECT_EQ(dialogs->Await(unseen), Dialogs::NotShown) << "where no process can be started at all";
}

// One that ends before it answers would only be followed by more of the same.
TEST_F(DialogsTest, AProcessIsStartedAgainOnceForWhatAGoneOneShowed) {
    const Ticket question = dialogs->Show("Tessel", "save again?", Question);
    EndProcess();
    EXPECT_FALSE(dialogs->Answer(question));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Showing().dialog.text, "save again?");
    EndProcess();
    EXPECT_EQ(dialogs->Answer(question), Dialogs::NotShown);
    EXPECT_EQ(starts, 2);

    endsAtStart = true;
    EXPECT_EQ(dialogs->Await(dialogs->Show("Tessel", "save again?", Question)), Dialogs::NotShown);
    EXPECT_LE(starts, 6) << "two tries as it is told, and two as the game waits for it";

    endsAtStart = false;
    const Ticket again = dialogs->Show("Tessel", "save again?", Question);
    Answer(Showing().ticket, 0);
    EXPECT_EQ(dialogs->Await(again), 0) << "one that runs is started for what comes next";
}

// A signal to end while the game waits for a dialog ends the wait; one that came with the answer ends the next wait.
TEST_F(DialogsTest, ASignalToEndEndsTheWaitAndIsNeverLost) {
    const Display display("test", true); // which turns a signal to end into the application's quit
    const struct {
        const char* when;
        bool signal;
        int button;
    } cases[] = {
        {"tried again as a signal came", true, 0},
        {"closed as a signal came", true, Dialogs::NoButton},
        {"closed", false, Dialogs::NoButton},
    };
    for (const auto& [when, signal, button] : cases) {
        SCOPED_TRACE(when);
        Restart();
        const Ticket question = dialogs->Show("Tessel", "save again?", Question);
        if (signal)
            std::raise(SIGTERM);
        Answer(Showing().ticket, button);
        EXPECT_EQ(dialogs->Await(question), button);
        const Ticket again = dialogs->Show("Tessel", "save again?", Question);
        if (signal) {
            EXPECT_EQ(dialogs->Await(again), std::nullopt) << "the signal ends the next wait";
        }
    }
    Restart();
    const Ticket question = dialogs->Show("Tessel", "save again?", Question);
    std::raise(SIGTERM);
    EXPECT_EQ(dialogs->Await(question), std::nullopt) << "a signal to end while it asks ends the wait";
}

// Where the message before a question says why it asks, the question says it in fewer words; an unrelated message
// changes nothing.
TEST_F(DialogsTest, AQuestionSaysWhyItAsksOnlyWhereNoMessageBeforeItDoes) {
    const std::string full = "your progress is not saved, as the disk is full";
    const Dialogs::Shorter shorter{"the disk is full", "your progress is not saved"};
    const struct {
        const char* when;
        std::vector<std::string> told;
        bool seenBefore;
        std::string shown;
    } cases[] = {
        {"alone", {}, false, full},
        {"after the trouble",
         {"the disk is full; progress is not being saved"},
         false,
         "the disk is full; progress is not being saved\nyour progress is not saved"},
        {"after an unrelated message", {"your life count is damaged"}, false, "your life count is damaged\n" + full},
        {"after both",
         {"your life count is damaged", "the disk is full; progress is not being saved"},
         false,
         "your life count is damaged\nthe disk is full; progress is not being saved\nyour progress is not saved"},
        {"after the trouble was seen", {"the disk is full; progress is not being saved"}, true, full},
    };
    for (const auto& [when, told, seenBefore, shown] : cases) {
        SCOPED_TRACE(when);
        Restart();
        for (const std::string& message : told)
            dialogs->Show("Tessel", message);
        if (seenBefore)
            Answer(Showing().ticket, 0);
        dialogs->Show("Tessel", full, Question, shorter);
        EXPECT_EQ(Showing().dialog.text, shown);
    }
}

// What the store told of a disk that fails, and the question of the close, say why once between them.
TEST_F(DialogsTest, TheCloseOnADiskThatFailsSaysOnceWhy) {
    TempFolder folder;
    KeyValueStore store;
    store.Open(folder / "save.db");
    store.SetTroubleReport([this](const std::string& message) { dialogs->Show("Tessel", message); });
    ExpectError("progress is not being saved");
    const FullDisk full;
    store.Set("level", "13");
    EXPECT_FALSE(store.Flush());

    const auto asking = [](const std::string& unsaved) { return unsaved + "\nthen try again"; };
    dialogs->Show("Tessel", asking(store.WhatIsUnsaved()), Question,
                  Dialogs::Shorter{store.WhyUnsaved(), asking(store.WhatIsUnsaved(false, false))});
    const std::string shown = Showing().dialog.text;
    const std::string why = store.WhyUnsaved();
    EXPECT_THAT(why, HasSubstr("can't be written"));
    EXPECT_THAT(shown, HasSubstr(why));
    EXPECT_EQ(shown.find(why), shown.rfind(why)) << shown;
    EXPECT_THAT(shown, HasSubstr("Your progress since saving stopped is not saved\nthen try again"));
}

} // namespace
} // namespace engine::test
