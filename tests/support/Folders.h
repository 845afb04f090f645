#pragma once

#include <string>

namespace engine::test {

// The checkout, and the build folder that holds "content" and "content.zip". Neither ends in a slash.
std::string SourceFolder();
std::string BuildFolder();

// A new, empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

} // namespace engine::test
