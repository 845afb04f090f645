#include "engine/storage/FolderLock.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

namespace engine {

namespace {

std::string FolderOf(const std::string& savePath) {
    const std::filesystem::path path(savePath);
    return path.has_parent_path() ? path.parent_path().string() : ".";
}

} // namespace

FolderLock::FolderLock(const std::string& savePath) {
    // Not inherited by a program that the game starts, which could otherwise keep the folder after the game has ended.
    folder = open(FolderOf(savePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        const std::string words = std::strerror(errno);
        Log::Warning("The folder of the save {} can't be opened, as the system says: {}", savePath, words);
        throw Error("the save {} can't be written: {}", savePath, SaveFile::WhyNotWritable(savePath, words));
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    std::minstd_rand pause(std::random_device{}());
    while (flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const int why = errno;
            close(folder);
            throw Error("the save {} can't be locked: {}", savePath, std::strerror(why));
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            close(folder);
            throw Error("the save {} is in use: the game is already running", savePath);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + pause() % 10));
    }
}

FolderLock::~FolderLock() {
    close(folder);
}

} // namespace engine
