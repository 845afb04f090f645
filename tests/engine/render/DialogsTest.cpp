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

namespace engine::test {
namespace {

using testing::HasSubstr;
using Ticket = Dialogs::Ticket;

const std::vector<Dialogs::Button> Question = {{"Try again", Dialogs::Key::Return},
                                               {"Quit without saving", Dialogs::Key::Escape}};

// The test plays the process that shows the dialogs, at the other end of their line.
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
        shownHere.clear();
        int ends[2] = {-1, -1};
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        process = ends[1];
        dialogs.emplace(ends[0], [this](const Dialogs::Dialog& dialog) {
            shownHere.push_back(dialog);
            if (endWhileShownHere)
                std::raise(SIGTERM);
            return answerHere;
        });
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
    void EndProcess() {
        if (process >= 0)
            close(std::exchange(process, -1));
    }

    int process = -1;
    std::optional<Dialogs> dialogs;
    // What the game showed in its own process, and what the player answered there.
    std::vector<Dialogs::Dialog> shownHere;
    int answerHere = 0;
    // Once it shows there.
    bool endWhileShownHere = false;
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

TEST_F(DialogsTest, AQuestionThatItsProcessCanNotShowIsShownByTheGameItself) {
    const struct {
        const char* when;
        bool goneBeforeItIsAsked;
        int answeredHere;
    } cases[] = {{"gone before", true, 0}, {"gone while it asks", false, 1}, {"no desktop", true, Dialogs::NotShown}};
    for (const auto& [when, goneBeforeItIsAsked, answeredHere] : cases) {
        SCOPED_TRACE(when);
        Restart();
        answerHere = answeredHere;
        if (goneBeforeItIsAsked)
            EndProcess();
        const Ticket told = dialogs->Show("Tessel", "the disk is full");
        const Ticket question = dialogs->Show("Tessel", "save again?", Question);
        EndProcess();

        EXPECT_EQ(dialogs->Await(question), answeredHere);
        ASSERT_EQ(shownHere.size(), 1U);
        EXPECT_EQ(shownHere[0].title, "Tessel");
        EXPECT_EQ(shownHere[0].text, "the disk is full\nsave again?");
        EXPECT_EQ(TextsOf(shownHere[0].buttons), TextsOf(Question));
        EXPECT_EQ(dialogs->Answer(told), answeredHere == Dialogs::NotShown ? Dialogs::NotShown : 0);
        EXPECT_EQ(dialogs->Await(question), answeredHere) << "it is shown once";
        EXPECT_EQ(shownHere.size(), 1U);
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
    EXPECT_EQ(dialogs->Await(dialogs->Show("Tessel", "save again?", Question)), 0);
    ASSERT_EQ(shownHere.size(), 1U);
    EXPECT_EQ(shownHere[0].text, "the disk is full\nsave again?");
}

// Where no question follows, the game shows itself what it couldn't show, once it may wait for it.
TEST_F(DialogsTest, WhatNoDialogCouldShowWaitsToBeShownByTheGameItself) {
    const struct {
        const char* when;
        bool goneBeforeItIsTold;
    } cases[] = {{"gone before", true}, {"gone while it shows", false}};
    for (const auto& [when, goneBeforeItIsTold] : cases) {
        SCOPED_TRACE(when);
        Restart();
        if (goneBeforeItIsTold)
            EndProcess();
        EXPECT_FALSE(dialogs->NotShownYet());
        dialogs->Show("Tessel", "the disk is full");
        const Ticket last = dialogs->Show("Tessel", "a value can't be read");
        EndProcess();
        EXPECT_FALSE(dialogs->Showing());
        ASSERT_EQ(dialogs->NotShownYet(), last);
        EXPECT_TRUE(shownHere.empty()) << "not while the game runs";

        EXPECT_EQ(dialogs->Await(last), 0);
        ASSERT_EQ(shownHere.size(), 1U);
        EXPECT_EQ(shownHere[0].text, "the disk is full\na value can't be read");
        EXPECT_FALSE(dialogs->NotShownYet()) << "it was seen";
    }
}

// A signal to end while the game itself shows a dialog is heard only once the player has answered it.
TEST_F(DialogsTest, AButtonAnswersAQuitAskedForBeforeItAndADialogClosedWithoutOneGivesWayToIt) {
    const Display display("test", true); // which turns a signal to end into the application's quit
    const struct {
        const char* when;
        bool shownHere, quit;
        int button;
        std::optional<int> awaited;
    } cases[] = {
        {"tried again here after a quit", true, true, 0, 0},
        {"closed here after a quit", true, true, Dialogs::NoButton, std::nullopt},
        {"closed here", true, false, Dialogs::NoButton, Dialogs::NoButton},
        {"tried again in its process after a quit", false, true, 0, 0},
        {"closed in its process after a quit", false, true, Dialogs::NoButton, std::nullopt},
        {"closed in its process", false, false, Dialogs::NoButton, Dialogs::NoButton},
    };
    for (const auto& [when, inTheGame, quit, button, awaited] : cases) {
        SCOPED_TRACE(when);
        Restart();
        answerHere = button;
        endWhileShownHere = quit;
        if (inTheGame)
            EndProcess();
        const Ticket question = dialogs->Show("Tessel", "save again?", Question);
        if (!inTheGame) {
            if (quit)
                std::raise(SIGTERM);
            Answer(Showing().ticket, button);
        }
        EXPECT_EQ(dialogs->Await(question), awaited);
        if (inTheGame && awaited) {
            endWhileShownHere = false;
            answerHere = 0;
            EXPECT_EQ(dialogs->Await(dialogs->Show("Tessel", "save again?", Question)), 0) << "it asks again";
            EXPECT_EQ(shownHere.size(), 2U);
        }
    }
    Restart();
    const Ticket question = dialogs->Show("Tessel", "save again?", Question);
    std::raise(SIGTERM);
    EXPECT_EQ(dialogs->Await(question), std::nullopt) << "a signal to end while it asks ends the wait";
}

} // namespace
} // namespace engine::test
