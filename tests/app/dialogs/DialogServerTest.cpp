// What the program that shows the dialogs tells the game of each, run at the other end of a line in a child of the
// test, with no desktop: there each dialog fails to show at once.
#include "app/dialogs/DialogServer.h"

#include "engine/render/DialogWire.h"
#include "support/LogTest.h"

#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace Tessel::DialogServer::test {
namespace {

namespace DialogWire = engine::DialogWire;
using testing::ElementsAre;
using Said = std::tuple<DialogWire::Ticket, int, int>;

// As on a kernel that can't give a descriptor that follows a process.
bool WithoutProcessDescriptors() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

class DialogServerTest : public engine::test::LogTest {
protected:
    ~DialogServerTest() override { End(); }

    void Start(bool followed) {
        int ends[2] = {-1, -1};
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        program = fork();
        if (program == 0) {
            dup2(ends[1], DialogWire::ProgramLine);
            close_range(DialogWire::ProgramLine + 1, ~0U, 0);
            for (const char* desktop : {"DISPLAY", "WAYLAND_DISPLAY"})
                unsetenv(desktop);
            if (!followed && !WithoutProcessDescriptors())
                _exit(1);
            Serve(DialogWire::ProgramLine);
        }
        close(ends[1]);
        line = ends[0];
    }
    // Its line closed, it ends, at once.
    void End() {
        if (line >= 0)
            close(std::exchange(line, -1));
        if (program <= 0)
            return;
        const pid_t ending = std::exchange(program, -1);
        for (int waited = 0; waited < 1000; ++waited) {
            if (waitpid(ending, nullptr, WNOHANG) == ending)
                return;
            usleep(10'000);
        }
        ADD_FAILURE() << "the program did not end with its line";
        kill(ending, SIGKILL);
        waitpid(ending, nullptr, 0);
    }

    // What it says of a dialog until it answers it, or says nothing for a long while.
    std::vector<Said> SaidOf(const DialogWire::Dialog& dialog) {
        constexpr DialogWire::Ticket Ticket = 7;
        const std::string request = DialogWire::Encode({Ticket, dialog, 0});
        EXPECT_EQ(send(line, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
        std::vector<Said> said;
        std::string received;
        for (pollfd wait{line, POLLIN, 0}; poll(&wait, 1, 30'000) > 0;) {
            char bytes[256];
            const ssize_t got = recv(line, bytes, sizeof bytes, 0);
            if (got <= 0)
                break;
            received.append(bytes, static_cast<std::size_t>(got));
            for (const DialogWire::Reply& reply : DialogWire::TakeReplies(received)) {
                said.emplace_back(reply.ticket, reply.button, reply.error);
                if (reply.button >= DialogWire::NotShown)
                    return said;
            }
        }
        ADD_FAILURE() << "the dialog was not answered";
        return said;
    }

    pid_t program = -1;
    int line = -1;
};

// Where it can't follow the dialog's own process, it hears that process end only when the dialog's window goes, and
// says why.
TEST_F(DialogServerTest, ItSaysWhereItCantFollowADialogsProcess) {
    const DialogWire::Dialog dialog{"Tessel", "the disk is full", {{"OK", DialogWire::Key::Both}}};
    Start(true);
    EXPECT_THAT(SaidOf(dialog), ElementsAre(Said{7, DialogWire::Taken, 0}, Said{7, DialogWire::NotShown, 0}));
    End();

    Start(false);
    EXPECT_THAT(SaidOf(dialog), ElementsAre(Said{7, DialogWire::Unwatched, ENOSYS}, Said{7, DialogWire::Taken, 0},
                                            Said{7, DialogWire::NotShown, 0}));
}

} // namespace
} // namespace Tessel::DialogServer::test
