#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <set>
#include <thread>

namespace engine::test {

// While it lives, the saves opened in it are on a disk that fails each write for as long as `failing` is set, as one
// whose sectors go bad, and that takes `slowness` over each commit, as a slow or busy one does; it must outlive them.
class FailingDisk {
public:
    FailingDisk() : disk(*(real = sqlite3_vfs_find(nullptr))) {
        disk.zName = "failing disk";
        disk.xOpen = &Open;
        disk.xGetLastError = &LastError;
        sqlite3_vfs_register(&disk, 1);
    }
    ~FailingDisk() {
        sqlite3_vfs_unregister(&disk);
        sqlite3_vfs_register(real, 1);
        failing = false;
        slowness = {};
        commits = 0;
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    static inline bool failing = false;
    static inline std::chrono::microseconds slowness{};
    // Counted since it was made.
    static inline int commits = 0;

private:
    // The file is the real one, with only its writes taken over: each kind of file keeps its own ways.
    struct Ways {
        sqlite3_io_methods taken;
        decltype(sqlite3_io_methods::xWrite) write;
    };
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        const int result = real->xOpen(vfs, name, file, flags, outFlags);
        if (result == SQLITE_OK && file->pMethods) {
            auto [found, isNew] = kinds.try_emplace(file->pMethods, Ways{*file->pMethods, file->pMethods->xWrite});
            found->second.taken.xWrite = &Write;
            file->pMethods = &found->second.taken;
            if (flags & SQLITE_OPEN_WAL)
                logs.insert(file);
            else
                logs.erase(file);
        }
        return result;
    }
    static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        if (failing)
            return SQLITE_IOERR_WRITE;
        if (IsCommit(file, bytes, size)) {
            ++commits;
            std::this_thread::sleep_for(slowness);
        }
        for (const auto& [original, ways] : kinds)
            if (&ways.taken == file->pMethods)
                return ways.write(file, bytes, size, offset);
        return SQLITE_IOERR_WRITE;
    }
    // A commit ends with a frame in the log whose header, written on its own, gives the size of the database after it.
    static bool IsCommit(sqlite3_file* file, const void* bytes, int size) {
        constexpr int FrameHeaderSize = 24;
        if (size != FrameHeaderSize || !logs.contains(file))
            return false;
        const auto* header = static_cast<const unsigned char*>(bytes);
        return (header[4] | header[5] | header[6] | header[7]) != 0;
    }
    static int LastError(sqlite3_vfs* vfs, int size, char* text) {
        return failing ? EIO : real->xGetLastError(vfs, size, text);
    }

    static inline sqlite3_vfs* real = nullptr;
    static inline std::map<const sqlite3_io_methods*, Ways> kinds;
    static inline std::set<const sqlite3_file*> logs; // the files open as a save's log
    sqlite3_vfs disk;
};

} // namespace engine::test
