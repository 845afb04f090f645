/*
 * Lists the files below a folder, the one step here that reads the disk, and cuts, joins or
 * converts paths purely as text, so those paths need not exist.
 */
#include "board/model/level/EliminateFileUtility.h"

#include <algorithm>
#include <filesystem>

namespace EliminateModule::EliminateFileUtility {

std::vector<std::string> GetAllFiles(const std::string& folder, bool includeMetaFile) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (includeMetaFile || !entry.path().string().ends_with(".meta")))
            files.push_back(entry.path().string());
    // Directory iteration has no fixed order, so sorting is what makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string GetFileName(std::string_view path, bool includeSuffix) {
    if (const auto slash = path.rfind('/'); slash != path.npos)
        path.remove_prefix(slash + 1);
    return includeSuffix ? std::string(path) : RemoveFileSuffix(path);
}

std::string RemoveFileSuffix(std::string_view path) {
    return std::string(path.substr(0, path.rfind('.')));
}

std::string CombinePath(std::initializer_list<std::string_view> parts) {
    std::filesystem::path path;
    for (const auto part : parts)
        path /= part;
    return path.string();
}

std::string ToProjectAssetPath(std::string path, std::string_view dataFolder) {
    if (path.empty())
        return path;
    std::ranges::replace(path, '\\', '/');
    // The search resumes where the text was cut, so a repeated folder goes too. An empty
    // `dataFolder` would match forever, hence the check. With "/p/Data", "/p/Data/a.txt" becomes
    // "Assets/a.txt".
    for (auto at = path.find(dataFolder); !dataFolder.empty() && at != path.npos; at = path.find(dataFolder, at))
        path.erase(at, dataFolder.size());
    return "Assets" + path;
}

} // namespace EliminateModule::EliminateFileUtility
