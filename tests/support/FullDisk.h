#pragma once

#include "engine/core/Format.h"
#include "engine/storage/KeyValueStore.h"

#include <sys/resource.h>

#include <csignal>

namespace engine::test {

// While it lives, no file of this process can grow beyond `room` bytes: a write that needs more fails as on a full
// disk. With some room, small writes go on, and a copy of a bigger file can't be made.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

// A save of about 400 KB, as after many levels, beside this much room: enough for what the game writes, not for a copy
// of the save.
inline constexpr rlim_t RoomForTheWrites = 200 * 1024;
inline void FillToAbout400Kilobytes(KeyValueStore& store) {
    for (int record = 0; record < 3200; ++record)
        store.Set(Format("records.{}", record), std::string(100, '*'));
}

} // namespace engine::test
