/*
 * Reaches the built content through PhysFS, with one shared `Content` holding the library's
 * lifetime, the path map, the override texts and the parsed JSON. A request first goes through
 * `Resolve`, and the resolved file name is the key for overrides and documents, so different
 * spellings of one path share an entry. `Mount` has to come before files are read, because it
 * gives PhysFS something to search and fills the path map.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/PathMap.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"

#include <physfs.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// PhysFS clears its error code when it is read, so this can be called once per failure, before
// another PhysFS call replaces the code.
const char* LastProblem() {
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

// Ties PhysFS to the lifetime of the global: the first `Global<Content>()` starts the library, and
// destroying the globals shuts it down.
struct Content {
    Content() { PHYSFS_init(nullptr); }
    ~Content() { PHYSFS_deinit(); }
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    PathMap paths;
    // Keyed by resolved file name, like `documents`.
    std::map<std::string, std::string, std::less<>> overrides;
    // Held by pointer, so that a document can move to `replaced` while its address, and whatever
    // refers into it, stays the same.
    std::map<std::string, std::unique_ptr<Document>, std::less<>> documents;
    // Parsed before they were overridden, and perhaps still referred to.
    std::vector<std::unique_ptr<Document>> replaced;
};

bool HasType(const std::string& file, PHYSFS_FileType type) {
    PHYSFS_Stat stat;
    // `stat` is filled in only when the call succeeds, so the result has to be tested first.
    return PHYSFS_stat(file.c_str(), &stat) && stat.filetype == type;
}

// `folder` is empty or ends in a slash.
void ListFiles(const std::string& folder, std::vector<std::string>& files) {
    const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> names(PHYSFS_enumerateFiles(folder.c_str()),
                                                                   &PHYSFS_freeList);
    // The list ends with a null entry, and is itself null when PhysFS fails, which leaves `files`
    // as it was.
    for (char** name = names.get(); name && *name; ++name) {
        const std::string path = folder + *name;
        if (HasType(path, PHYSFS_FILETYPE_DIRECTORY))
            ListFiles(path + "/", files);
        else
            files.push_back(path);
    }
}

} // namespace

void Assets::Mount(const std::string& folderOrArchive) {
    Content& content = Global<Content>();
    if (!PHYSFS_mount(folderOrArchive.c_str(), nullptr, 0))
        throw Error("can't open the game's content, {}: {}", folderOrArchive, LastProblem());
    // The path map is still empty on a first mount, so "mounts.json" resolves to itself. It is
    // optional: without it, paths name files directly.
    if (Exists("mounts.json"))
        ReadJson("mounts.json").ReadInto(content.paths);
}

std::string Assets::Resolve(std::string_view path) {
    return Global<Content>().paths.FileOf(path);
}

bool Assets::Exists(std::string_view path) {
    const std::string file = Resolve(path);
    // A folder doesn't count as existing, while an override does even when there is no such file
    // in the content.
    return !file.empty() && (Global<Content>().overrides.contains(file) || HasType(file, PHYSFS_FILETYPE_REGULAR));
}

std::string Assets::Read(std::string_view path) {
    const std::string file = Resolve(path);
    if (file.empty())
        throw Error("{}: not a path inside the game's content", path);
    const auto& overrides = Global<Content>().overrides;
    if (const auto found = overrides.find(file); found != overrides.end())
        return found->second;

    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> handle(PHYSFS_openRead(file.c_str()), &PHYSFS_close);
    const PHYSFS_sint64 length = handle ? PHYSFS_fileLength(handle.get()) : -1;
    // A failed open or an unknown length gives -1, which would turn into a huge size if it weren't
    // raised to 0 here. The next line then reports the failure, and treats a short read the same
    // way.
    std::string bytes(std::max<PHYSFS_sint64>(length, 0), '\0');
    if (length < 0 || PHYSFS_readBytes(handle.get(), bytes.data(), bytes.size()) != length)
        throw Error("{}: {}", file, LastProblem());
    return bytes;
}

Source Assets::ReadJson(std::string_view path) {
    const std::string file = Resolve(path);
    auto& documents = Global<Content>().documents;
    auto found = documents.find(file);
    if (found == documents.end())
        found = documents.emplace(file, std::make_unique<Document>(Document::Parse(file, Read(path)))).first;
    // If parsing throws, nothing is stored, so a later call tries again.
    return found->second->Root();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    const std::string asked = Format("{}{}", folder, folder.ends_with('/') ? "" : "/");
    const std::string real = Resolve(asked);
    std::vector<std::string> files;
    if (!real.empty())
        ListFiles(real, files);
    // Puts the asked-for prefix back in place of the real one. With "a/" mapped to "b/", listing
    // "a" finds "b/c.png" and returns "a/c.png".
    for (std::string& file : files)
        file.replace(0, real.size(), asked);
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Assets::AllPaths() {
    const PathMap& map = Global<Content>().paths;
    std::vector<std::string> files, paths;
    ListFiles("", files);
    for (const std::string& file : files)
        if (auto path = map.VirtualPathOf(file))
            paths.push_back(std::move(*path));
    std::ranges::sort(paths);
    return paths;
}

void Assets::Override(std::string_view path, std::string contents) {
    Content& content = Global<Content>();
    const std::string file = Resolve(path);
    content.overrides[file] = std::move(contents);
    // The next `ReadJson` parses the new text, while a `Source` given out earlier still points
    // into the old document.
    if (auto parsed = content.documents.extract(file))
        content.replaced.push_back(std::move(parsed.mapped()));
}

} // namespace engine
