#pragma once

#include <string>

namespace engine {

// The folder of a save, the game's own for as long as this lives: of two games on one folder, only one looks at the
// save, sets it aside or makes a new one. The lock is on the folder itself, and leaves no file behind.
class FolderLock {
public:
    // Throws, and has touched nothing, when another game holds the folder; one that is only closing is waited for a
    // moment.
    explicit FolderLock(const std::string& savePath);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int folder;
};

} // namespace engine
