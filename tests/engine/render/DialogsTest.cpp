#include "engine/render/Dialogs.h"

#include "engine/render/DialogWire.h"
#include "engine/render/Display.h"
#include "engine/storage/KeyValueStore.h"
#include "support/Folders.h"
#include "support/FullDisk.h"
#include "support/LogTest.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <future>
#include <mutex>
#include <random>
#include <set>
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

    Dialogs::Program StartProcess() {
        EndProcess();
        if (!canStart)
            return {};
        ++starts;
        int ends[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return {};
        process = ends[1];
        gameLine = ends[0];
        if (endsAtStart)
            EndProcess();
        return {ends[0]};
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
    // The game's end of the line to the process started last, which is the game's to close.
    int gameLine = -1;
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

// A dialog that goes without an answer, its process gone or what shows it killed, crashed or its window destroyed, is
// shown again, through a new process where that one is gone; but one that went so as many times in a row as there may
// be would only go so again, and none is taken to show.
TEST_F(DialogsTest, ADialogThatGoesUnansweredIsShownAgainUntilTooManyInARowDo) {
    const struct {
        const char* how;
        bool processGone;
        int said;
    } cases[] = {{"its process gone", true, 0},
                 {"what shows it gone", false, DialogWire::EndedUnanswered},
                 {"what shows it stopped", false, DialogWire::Stopped}};
    for (const auto& [how, processGone, said] : cases) {
        SCOPED_TRACE(how);
        Restart();
        // Of the dialog that shows now, as the process was last sent it.
        const auto goUnanswered = [&](Ticket shown) {
            if (processGone)
                EndProcess();
            else
                Answer(shown, said);
        };
        const std::string gaveUp = "dialogs in a row went without an answer, so none can show the player: save again?";
        const int gaveUpBefore = TimesLogged(gaveUp);
        const Ticket question = dialogs->Show("Tessel", "save again?", Question);
        Ticket shown = Showing().ticket;
        for (int gone = 1; gone < Dialogs::MostUnanswered; ++gone) {
            goUnanswered(shown);
            EXPECT_FALSE(dialogs->Answer(question)) << "it is shown again after " << gone;
            const DialogWire::Request again = Showing();
            EXPECT_EQ(again.dialog.text, "save again?");
            shown = again.ticket;
        }
        EXPECT_EQ(starts, processGone ? Dialogs::MostUnanswered : 1);
        Answer(shown, Dialogs::NoButton);
        EXPECT_EQ(dialogs->Answer(question), Dialogs::NoButton) << "the player closed it";

        const Ticket again = dialogs->Show("Tessel", "save again?", Question);
        for (int gone = 1; gone <= Dialogs::MostUnanswered; ++gone) {
            goUnanswered(Showing().ticket);
            if (gone < Dialogs::MostUnanswered) {
                EXPECT_FALSE(dialogs->Answer(again)) << "an answer starts the count anew, at " << gone;
            }
        }
        EXPECT_EQ(dialogs->Answer(again), Dialogs::NotShown);
        EXPECT_EQ(TimesLogged(gaveUp), gaveUpBefore + 1);

        const Ticket later = dialogs->Show("Tessel", "save again?", Question);
        goUnanswered(Showing().ticket);
        EXPECT_FALSE(dialogs->Answer(later)) << "the count starts anew after it gave up";
    }

    endsAtStart = true;
    Restart();
    EXPECT_EQ(dialogs->Await(dialogs->Show("Tessel", "save again?", Question)), Dialogs::NotShown);
    EXPECT_LE(starts, 2 * Dialogs::MostUnanswered) << "a program that can't run is not started without end";

    endsAtStart = false;
    const Ticket again = dialogs->Show("Tessel", "save again?", Question);
    Answer(Showing().ticket, 0);
    EXPECT_EQ(dialogs->Await(again), 0) << "one that runs is started for what comes next";
}

// The game never waits for the process: what its line doesn't take waits in the game, and of the dialogs that wait
// whole, only the newest is sent, which says all that they did.
TEST_F(DialogsTest, AProcessThatDoesNotReadHoldsNothingUp) {
    constexpr int Told = 40;
    const std::string filler(4096, 'x');
    auto telling = std::async(std::launch::async, [this, &filler] {
        for (int told = 1; told <= Told; ++told)
            dialogs->Show("Tessel", "message " + std::to_string(told) + " " + filler);
    });
    const bool told = telling.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(told) << "telling waited for a line that nobody reads";

    std::mutex reading;
    std::vector<DialogWire::Request> sent;
    std::jthread reader([this, &reading, &sent] {
        while (const auto request = DialogWire::ReceiveRequest(process)) {
            const std::scoped_lock lock(reading);
            sent.push_back(*request);
        }
    });
    telling.wait();
    const auto newest = [&] {
        const std::scoped_lock lock(reading);
        return sent.empty() ? std::string() : sent.back().dialog.text;
    };
    for (int frame = 0; frame < 1000 && newest().find("message 40 ") == std::string::npos; ++frame) {
        dialogs->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    dialogs.reset();
    EndProcess();
    reader.join();
    ASSERT_FALSE(sent.empty());
    EXPECT_LT(sent.size(), Told) << "every dialog was sent, each with all that came before it";
    std::set<Ticket> tickets;
    for (const DialogWire::Request& request : sent)
        EXPECT_TRUE(tickets.insert(request.ticket).second) << "dialog " << request.ticket << " was sent twice";
    for (int message = 1; message <= Told; ++message)
        EXPECT_THAT(sent.back().dialog.text, HasSubstr("message " + std::to_string(message) + " "));
}

// Its line closed, the process ends; one that is stopped, or doesn't read, is given a moment, and then ended, so that
// it never holds up the game's end.
TEST_F(DialogsTest, TheEndWaitsOnlyAMomentForTheProcess) {
    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped ? "stopped" : "not reading");
        const int endedBefore = TimesLogged("The dialogs' process didn't end with its line, so it is ended");
        pid_t child = -1;
        dialogs.emplace([this, &child]() -> Dialogs::Program {
            int ends[2] = {-1, -1};
            if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
                return {};
            child = fork();
            if (child == 0) {
                for (;;)
                    pause();
            }
            process = ends[1];
            return {ends[0], child};
        });
        ASSERT_GT(child, 0);
        dialogs->Show("Tessel", "the disk is full");
        if (stopped)
            kill(child, SIGSTOP);

        // About a second, with room for a busy machine.
        auto ending = std::async(std::launch::async, [this] { dialogs.reset(); });
        const bool ended = ending.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        EXPECT_TRUE(ended) << "the end waited longer than a moment for the process";
        if (!ended)
            kill(child, SIGKILL);
        ending.wait();
        if (waitpid(child, nullptr, WNOHANG) != -1) {
            ADD_FAILURE() << "it was not ended, and reaped";
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        EXPECT_EQ(TimesLogged("The dialogs' process didn't end with its line, so it is ended"), endedBefore + 1);
        EndProcess();
    }
}

// Heard as the game plays, not only at the next dialog: what showed is shown again by a new process, and the gone one
// is reaped.
TEST_F(DialogsTest, AGoneProcessIsHeardOnceAFrame) {
    pid_t child = -1;
    dialogs.reset();
    starts = 0;
    dialogs.emplace([this, &child]() -> Dialogs::Program {
        Dialogs::Program started = StartProcess();
        if (starts > 1)
            return started;
        child = fork();
        if (child == 0) {
            for (;;)
                pause();
        }
        started.process = child;
        return started;
    });
    ASSERT_GT(child, 0);
    dialogs->Show("Tessel", "a value can't be read");
    Sent();
    kill(child, SIGKILL);
    EndProcess();
    for (int frame = 0; frame < 500 && starts < 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        dialogs->Update();
    }
    EXPECT_TRUE(Logged("The dialogs' process is gone, so what it showed is shown again"));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Showing().dialog.text, "a value can't be read");
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1) << "the gone one is left unreaped";
    waitpid(child, nullptr, WNOHANG);
}

// A reply that comes in parts is read whole, and what came before the line closed is read before it: an answer is
// never lost, nor one dialog that went unanswered taken for two.
TEST_F(DialogsTest, WhatCameBeforeTheLineClosedIsHeard) {
    const DialogWire::Reply reply{0, 0};
    const auto inParts = [this](const DialogWire::Reply& whole) {
        const auto* bytes = reinterpret_cast<const char*>(&whole);
        ASSERT_EQ(send(process, bytes, 5, MSG_NOSIGNAL), 5);
        dialogs->Update();
        ASSERT_EQ(send(process, bytes + 5, sizeof whole - 5, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof whole - 5));
    };
    const Ticket parts = dialogs->Show("Tessel", "a value can't be read");
    inParts({Showing().ticket, reply.button});
    EXPECT_EQ(dialogs->Answer(parts), 0) << "a reply in parts";

    Restart();
    const Ticket first = dialogs->Show("Tessel", "the first");
    Sent();
    Ticket last = 0;
    for (int told = 0; told < 100; ++told)
        last = dialogs->Show("Tessel", "more " + std::to_string(told) + " " + std::string(4096, 'x'));
    Answer(last + 1, 0); // the dialog that carries the last, which waits in the game
    EndProcess();
    dialogs->Update();
    EXPECT_EQ(dialogs->Answer(first), 0) << "an answer that came while a dialog waited for the line";

    Restart();
    const Ticket question = dialogs->Show("Tessel", "save again?", Question);
    Answer(Showing().ticket, DialogWire::EndedUnanswered);
    EndProcess();
    dialogs->Update();
    EXPECT_FALSE(dialogs->Answer(question));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(TimesLogged("so what it showed is shown again"), 1) << "one dialog went unanswered once";
    EXPECT_EQ(Showing().dialog.text, "save again?");
}

// Where the game waits for a dialog, a process that takes none, or is stopped, holds what it was sent, and what the
// player answered, and would hold the game up without end: a new one shows the dialog, once it has held it up so long.
TEST_F(DialogsTest, WhereTheGameWaitsAProcessThatHoldsADialogUpIsLetGo) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped once it took the dialog" : "taking none");
        const int heldBefore = TimesLogged("The dialogs' process held a dialog up for 5 s, so what it showed is shown");
        std::atomic<int> started{0}, line{-1};
        pid_t child = -1;
        dialogs.reset();
        dialogs.emplace([this, &started, &line, &child] {
            Dialogs::Program program = StartProcess();
            if (started == 0) {
                child = fork();
                if (child == 0) {
                    for (;;)
                        pause();
                }
                program.process = child;
            }
            line = process;
            ++started;
            return program;
        });
        ASSERT_GT(child, 0);
        const auto began = std::chrono::steady_clock::now();
        const Ticket question = dialogs->Show("Tessel", "save again?", Question);
        Ticket taken = 0;
        if (stopped) {
            taken = Showing().ticket;
            Answer(taken, DialogWire::Taken);
            kill(child, SIGSTOP);
        }
        std::string shown;
        // Where no new one comes in time, the player answers the one that held it up, which ends the wait all the
        // same.
        std::jthread player([&started, &line, &shown, taken] {
            for (int waited = 0; waited < 1500 && started < 2; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            pollfd wait{line, POLLIN, 0};
            const auto request = poll(&wait, 1, 100) > 0 ? DialogWire::ReceiveRequest(line) : std::nullopt;
            const Ticket answered = request ? request->ticket : taken;
            DialogWire::Send(line, DialogWire::Reply{answered, DialogWire::Taken});
            DialogWire::Send(line, DialogWire::Reply{answered, 0});
            shown = request ? request->dialog.text : "";
        });
        const auto answer = dialogs->Await(question);
        player.join();
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(started, 2);
        EXPECT_EQ(shown, "save again?");
        EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::seconds(Dialogs::MostHeldSeconds))
            << "it was let go before it held the dialog up so long";
        EXPECT_EQ(TimesLogged("The dialogs' process held a dialog up for 5 s, so what it showed is shown"),
                  heldBefore + 1);
        if (waitpid(child, nullptr, WNOHANG) == 0) {
            ADD_FAILURE() << "it was left";
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
}

// One that takes each dialog at once is never let go, however long the player takes: also where a dialog is sent
// again, or a newer one takes the place of the one that shows.
TEST_F(DialogsTest, AProcessThatTakesEachDialogIsKeptWhileThePlayerThinks) {
    const int line = process;
    // As the program does: the one that shows is answered with no button when another comes, and each is taken.
    std::jthread program([line] {
        std::optional<Ticket> shown;
        const auto began = std::chrono::steady_clock::now();
        for (;;) {
            pollfd wait{line, POLLIN, 0};
            if (poll(&wait, 1, 20) > 0) {
                const auto request = DialogWire::ReceiveRequest(line);
                if (!request)
                    return;
                if (shown)
                    DialogWire::Send(line, DialogWire::Reply{*shown, Dialogs::NoButton});
                shown = request->ticket;
                DialogWire::Send(line, DialogWire::Reply{*shown, DialogWire::Taken});
            }
            if (shown &&
                std::chrono::steady_clock::now() - began > std::chrono::seconds(Dialogs::MostHeldSeconds + 1)) {
                DialogWire::Send(line, DialogWire::Reply{*shown, 0});
                return;
            }
        }
    });
    const Ticket question = dialogs->Show("Tessel", "save again?", Question);
    dialogs->ShowAgain();
    dialogs->Show("Tessel", "a value can't be read");
    const auto answer = dialogs->Await(question);
    program.join();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(starts, 1) << "one that took each dialog was let go";
    EXPECT_FALSE(Logged("held a dialog up"));
}

// The clock of a dialog held up counts from when the line last took some of it: a process that takes a long dialog
// slowly, but without pause, is kept, however long the whole takes.
TEST_F(DialogsTest, AProcessThatTakesALongDialogSlowlyIsKept) {
    // So that most of the dialog waits in the game, whatever the system's sizes of a line are.
    constexpr int Buffer = 64 * 1024;
    for (const auto& [end, size] : {std::pair(gameLine, SO_SNDBUF), std::pair(process, SO_RCVBUF)})
        ASSERT_EQ(setsockopt(end, SOL_SOCKET, size, &Buffer, sizeof Buffer), 0);
    const int line = process;
    std::jthread program([line] {
        constexpr std::size_t Piece = 16 * 1024;
        std::uint32_t size = 0;
        if (recv(line, &size, sizeof size, MSG_WAITALL) != sizeof size)
            return;
        std::string piece(Piece, '\0');
        for (std::size_t left = size; left > 0;) {
            const ssize_t got = recv(line, piece.data(), std::min(Piece, left), 0);
            if (got <= 0)
                return;
            left -= static_cast<std::size_t>(got);
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
        }
        // Its ticket is the one after the message's.
        DialogWire::Send(line, DialogWire::Reply{2, DialogWire::Taken});
        DialogWire::Send(line, DialogWire::Reply{2, 0});
    });
    const auto began = std::chrono::steady_clock::now();
    const Ticket told = dialogs->Show("Tessel", std::string(900 * 1024, 'x'));
    const auto answer = dialogs->Await(told);
    program.join();
    EXPECT_GT(std::chrono::steady_clock::now() - began, std::chrono::seconds(Dialogs::MostHeldSeconds))
        << "it took the dialog too fast to show anything";
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(starts, 1) << "one that took the dialog without pause was let go";
    EXPECT_FALSE(Logged("held a dialog up"));
}

// Bytes without end, as from a program that isn't the game's: each frame hears only a few replies' worth, and a
// process that says more than any dialog sent to it could have it say is let go. So no frame waits on it, and a signal
// to end ends a wait for a dialog all the same.
TEST_F(DialogsTest, AProcessThatSaysWithoutPauseHoldsUpNoFrame) {
    const Display display("test", true); // which turns a signal to end into the application's quit
    const auto chatter = [](int line, std::atomic<bool>& toldToStop, std::atomic<bool>& said) {
        std::mt19937 random(1);
        std::array<std::uint32_t, 1024> bytes{};
        // Long enough to hold a frame up for all to see, where frames wait for it to stop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!toldToStop && std::chrono::steady_clock::now() < deadline) {
            std::ranges::generate(bytes, random);
            if (send(line, bytes.data(), sizeof bytes, MSG_NOSIGNAL | MSG_DONTWAIT) >= 0)
                said = true;
            else if (errno == EAGAIN)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else
                break;
        }
        close(line);
    };

    // What came before a frame, the frame hears a few replies' worth of.
    dialogs->Show("Tessel", "save again?", Question);
    Sent();
    const std::string burst(64 * 1024, '\x7F');
    ASSERT_EQ(send(process, burst.data(), burst.size(), MSG_NOSIGNAL), static_cast<ssize_t>(burst.size()));
    const int heard = dup(gameLine); // which keeps what the game left unread where it was
    dialogs->Update();
    int unread = 0;
    EXPECT_EQ(ioctl(heard, FIONREAD, &unread), 0);
    close(heard);
    EXPECT_LE(burst.size() - static_cast<std::size_t>(unread), 64 * sizeof(DialogWire::Reply))
        << "one frame heard more than a few replies' worth";

    const struct {
        const char* when;
        bool awaits;
    } cases[] = {{"while the game plays", false}, {"while the game waits for a question", true}};
    for (const auto& [when, awaits] : cases) {
        SCOPED_TRACE(when);
        Restart();
        const int letGoBefore = TimesLogged("The dialogs' process says more than its dialogs could have it say");
        const Ticket question = dialogs->Show("Tessel", "save again?", Question);
        Sent();
        std::atomic<bool> toldToStop{false}, said{false};
        std::jthread program(chatter, dup(process), std::ref(toldToStop), std::ref(said));
        for (int waited = 0; waited < 1000 && !said; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto frames = std::async(std::launch::async, [this, awaits, question] {
            if (awaits) {
                std::raise(SIGTERM);
                return dialogs->Await(question);
            }
            for (int frame = 0; frame < 100; ++frame)
                dialogs->Update();
            return dialogs->Answer(question);
        });
        const bool heldUp = frames.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
        toldToStop = true;
        EXPECT_FALSE(heldUp) << "the frames waited for the process to stop";
        EXPECT_EQ(frames.get(), std::nullopt);
        EXPECT_EQ(TimesLogged("The dialogs' process says more than its dialogs could have it say"), letGoBefore + 1);
        EXPECT_GE(starts, 2) << "it was kept";
    }
}

// An answer that is none of the dialog's buttons, or a reply that means nothing on the wire, is no answer: it is taken
// as a dialog that went without one, so that a program that answers so gives up after as many in a row.
TEST_F(DialogsTest, AnAnswerThatIsNoneOfTheDialogsIsNoAnswer) {
    const std::string none = "The dialogs' process gave an answer that is none of its dialog's";
    const std::string gaveUp = "3 dialogs in a row went without an answer, so none can show the player: save again?";
    for (const int button : {0x7FFFFFFF, 2, -9}) {
        SCOPED_TRACE(button);
        Restart();
        const int noneBefore = TimesLogged(none), gaveUpBefore = TimesLogged(gaveUp);
        const int line = process;
        std::jthread program([line, button] {
            while (const auto request = DialogWire::ReceiveRequest(line))
                DialogWire::Send(line, DialogWire::Reply{request->ticket, button});
        });
        const Ticket question = dialogs->Show("Tessel", "save again?", Question);
        EXPECT_EQ(dialogs->Await(question), Dialogs::NotShown);
        EXPECT_EQ(TimesLogged(none), noneBefore + Dialogs::MostUnanswered);
        EXPECT_EQ(TimesLogged(gaveUp), gaveUpBefore + 1);
        dialogs.reset();
        EndProcess();
    }
}

// A line that is no descriptor any more, as where something else closed it, is taken as gone, not spun on.
TEST_F(DialogsTest, ALineThatIsNoDescriptorIsTakenAsGone) {
    dialogs->Show("Tessel", "a value can't be read");
    Sent();
    close(gameLine);
    auto frame = std::async(std::launch::async, [this] { dialogs->Update(); });
    const bool spun = frame.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    if (spun) {
        // It would spin for ever, and its thread with it.
        std::fputs("the frame spun on a line that is no descriptor\n", stderr);
        std::_Exit(1);
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Showing().dialog.text, "a value can't be read");
}

// Where the program can't follow a dialog's own process, the dialog shows all the same, and the log says why it would
// be heard gone only once its window goes.
TEST_F(DialogsTest, WhatTheProgramCantFollowItSays) {
    const Ticket told = dialogs->Show("Tessel", "a value can't be read");
    const Ticket shown = Showing().ticket;
    DialogWire::Send(process, DialogWire::Reply{shown, DialogWire::Unwatched, EPERM});
    EXPECT_EQ(dialogs->Showing(), told);
    EXPECT_TRUE(Logged("The dialogs' process can't hear a dialog's own process end, only its window go: " +
                       std::string(std::strerror(EPERM))));
    Answer(shown, 0);
    EXPECT_EQ(dialogs->Answer(told), 0);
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
