#pragma once

#include "engine/core/Error.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// The database behind the key-value store: one table of texts by key.
class SaveFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // The file is there but isn't a sound save.
    struct Damaged : Error {
        using Error::Error;
    };
    // The disk has no room for what is being written.
    struct Full : Error {
        using Error::Error;
    };

    // The save is the game's own, locked for as long as it is open. A copy beside it is only looked at: it is not
    // locked, and is left exactly as it is.
    enum class Access { Own, LookOnly };

    explicit SaveFile(std::string path, Access access = Access::Own);

    Values ReadAll();
    std::optional<std::string> Read(std::string_view key);
    // In one transaction. A key that is not among the values is removed.
    void Write(const std::set<std::string>& keys, const Values& values);
    // What was committed, into a new file there. Without room for it, fails at once.
    void CopyTo(const std::string& target);
    // For a file that is set aside: at its close, it and its log stay as they are, and nothing of the log is moved
    // into it.
    void LeaveAsItIs();
    const std::string& Path() const { return path; }

    // Why a save at `path` can't be written, in words that tell the player what to mend, as its place shows: the save,
    // its log and its folder. `otherwise` when they show nothing wrong. What the store or the system said is for the
    // caller to log.
    static std::string WhyNotWritable(const std::string& path, std::string otherwise);

private:
    class Statement;

    void RefuseAnEmptyLogThatCanNotBeWritten() const;
    void OpenToLook();
    std::int64_t CommittedSize();
    void Execute(const char* sql);
    int Check(int result) const;
    bool IsOutOfRoom(int result) const;
    std::string WhatIsWrong(int result) const;

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    mutable std::string loggedTrouble; // the store's words, as last logged
};

} // namespace engine
