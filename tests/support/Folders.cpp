/*
 * Gives the two folders fixed by the build, and makes temporary ones.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine::test {

std::string SourceFolder() {
    return TESSEL_SOURCE_DIR;
}
std::string BuildFolder() {
    return TESSEL_BUILD_DIR;
}

// `mkdtemp` writes the final name over the X's in place, so `path` is right afterwards.
TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "tessel-XXXXXX") {
    if (!mkdtemp(path.data()))
        throw std::runtime_error("can't make " + path);
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace engine::test
