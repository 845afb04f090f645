#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FolderLock;
class SaveFile;

// The saved state, `Global<KeyValueStore>()`: texts by key. A write is seen at once, and the application commits the
// writes of a frame together before that frame is shown. Until `Open`, it lives in memory only.
class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();

    // Opens or creates the file, once its folder is the store's own: it stays so until the store is closed or opened
    // again. A damaged file is set aside, reported in the log, and replaced by an empty one. Throws when another copy
    // of the game has the folder, or the file can't be written; then it has touched nothing.
    void Open(const std::string& path);

    // For a sound file whose values the game can't read: sets it aside as it is, reports why, and starts an empty one
    // in its place, as Open does with a damaged one. `why` follows the name of the save. When no new file can be made
    // in its place, throws, and so does every later commit: the game can't go on without a save.
    void StartAnew(std::string_view why);

    bool Has(std::string_view key) const { return values.contains(key); }
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    void Remove(std::string_view key);

    // All or nothing. After a failure, which is logged, every later commit tries the writes again until one succeeds.
    // While a copy that `KeepCopy` couldn't make is owed, the writes over the damaged values wait for it, and every
    // other write is made; the copy is tried again every `CopyRetryPause` seconds of game time. What the player is told
    // of the copy comes after the writes that it let through. Throws once the store has lost its file.
    void Commit();
    // As the game closes: tries at once whatever waits, the copy included, and tells whether everything is saved.
    bool Flush();

    static constexpr double CopyRetryPause = 5;

    // When a value that can't be read is found, and again before it is written over: keeps what was last committed
    // beside the file, once while it is open, and reports why. What is found before the player is told is told in one
    // message; a value found once the copy is made is in it all the same, and told with it. `key` is that value's: if
    // a copy kept at an earlier launch holds it as it is now, that copy stands for it, and nothing is kept, reported or
    // owed.
    void KeepCopy(const std::string& reason, std::string_view key);

    // How the player knows the value at `key`, such as "your coin count", for what the game tells of it. It outlives
    // the file.
    void NameValue(std::string key, std::string words);
    // "a saved value" for one that was given no name.
    std::string NameOf(std::string_view key) const;
    // Why a copy is kept for a value that can't be read, in the player's words.
    std::string WhyKept(std::string_view key) const;
    // As the game is about to close: one sentence on what is not saved and why, as things stand; empty when everything
    // is. With `still`, as after the player tried again; without `sayingWhy`, it leaves out why, for where the player
    // reads that in the message that told of the trouble.
    std::string WhatIsUnsaved(bool still = false, bool sayingWhy = true) const;
    // Why that is not saved, in the words of the message that told of the trouble; empty when everything is saved.
    std::string WhyUnsaved() const;

    // Who also tells the player of a damaged save, or of one that can no longer be written; the log always hears of
    // it. The text is one sentence.
    void SetTroubleReport(std::function<void(const std::string&)> report) { tellPlayer = std::move(report); }

private:
    // A value that the copy is kept for, and why.
    struct Finding {
        std::string key;
        std::string why;
    };

    void SetAside(const std::string& path, const std::string& trouble);
    void ForgetWhatWasPending();
    void Changed(std::string_view key);
    bool WasKeptBefore(std::string_view key);
    void TryToKeepCopy();
    void WriteWhatCanBeWritten();
    void ReportTrouble(const std::string& message);
    std::string WhatWasFound(const std::vector<Finding>& findings) const;
    void TellWhatWaits();
    std::set<std::string> Waiting() const;
    std::vector<std::string> NamesOf(const std::set<std::string>& keys) const;

    // Why the copy can't be made.
    struct CopyTrouble {
        std::string aside;
        std::string error; // empty for a full disk, which says enough
    };

    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string> unsaved;
    bool failing = false;
    std::string whyNotWritten;                // while failing
    std::string keptAs;                       // the copy, once it is made
    std::vector<Finding> owed;                // what the copy is needed for, while it isn't made
    std::set<std::string, std::less<>> found; // each value that the copy is kept for
    std::set<std::string, std::less<>> held;  // the damaged values, whose writes wait for the copy
    std::optional<CopyTrouble> copyTrouble;   // while the copy fails
    bool copyTroubleUntold = false;
    std::set<std::string> toldWaiting; // of `held`, those that the player was told wait
    double nextCopyTry = 0;            // in game time
    std::vector<Finding> untold;       // of the copy, told once the commit has written what it could
    std::map<std::string, std::string, std::less<>> names;
    std::map<std::string, std::string, std::less<>> keptBefore; // damaged values found in a copy, with their text
    std::unique_ptr<FolderLock> folder;                         // outlives the file
    std::unique_ptr<SaveFile> file;
    std::optional<std::string> lost; // why the set-aside file could not be replaced
    std::function<void(const std::string&)> tellPlayer;
};

} // namespace engine
