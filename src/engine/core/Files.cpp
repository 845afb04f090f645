/*
 * A thin layer over the standard streams and filesystem that turns failures to read, write or list
 * into errors that name the path.
 */
#include "engine/core/Files.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine::Files {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On some systems a folder opens as a stream without complaint, so it is refused explicitly.
    if (!file || IsFolder(path))
        throw Error("{}: can't be read", path);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

void WriteText(const std::string& path, std::string_view text) {
    std::error_code error;
    // The result isn't checked here: if the folder is still absent, opening the file fails and is
    // reported below.
    fs::create_directories(fs::path(path).parent_path(), error);

    const std::string partial = path + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << text;
    // Closing flushes what is still buffered, so a full disk shows in the stream before the rename
    // can replace the old file.
    file.close();
    if (file)
        fs::rename(partial, path, error);
    if (!file || error) {
        fs::remove(partial, error);
        throw Error("{}: can't be written", path);
    }
}

std::vector<std::string> List(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename());
    if (error)
        throw Error("{}: can't be listed: {}", folder, error.message());
    std::ranges::sort(names);
    return names;
}

} // namespace engine::Files
