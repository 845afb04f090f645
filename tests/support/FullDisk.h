#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine::test {

// While it lives, no file of this process can grow: a write that needs more room fails as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &room);
        const rlimit noRoom{0, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &noRoom);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &room);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit room{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace engine::test
