#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/SaveFile.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <span>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Unnamed = "a saved value";

// `<path>.damaged`, then `<path>.damaged-2` and on.
std::string NameAside(const std::string& path, int number) {
    return number == 1 ? path + ".damaged" : Format("{}.damaged-{}", path, number);
}

// A file that can't be looked at counts as absent: what is then done with it tells what is wrong.
bool IsThere(const std::string& file) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(file, unknown));
}

// One that no earlier damaged save has.
std::string NameAside(const std::string& path) {
    int number = 1;
    while (IsThere(NameAside(path, number)))
        ++number;
    return NameAside(path, number);
}

// Of the saves kept beside this one, in order, though the player may have deleted some of them.
std::vector<std::string> SavesAside(const std::string& path) {
    const fs::path save(path);
    const std::string first = save.filename().string() + ".damaged";
    std::vector<int> numbers;
    std::error_code error;
    for (fs::directory_iterator entry(save.has_parent_path() ? save.parent_path() : ".", error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name == first)
            numbers.push_back(1);
        else if (const auto number = ParseInt(name.starts_with(first + "-") ? name.substr(first.size() + 1) : "");
                 number && *number > 1 && name == Format("{}-{}", first, *number))
            numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    std::vector<std::string> saves;
    for (const int number : numbers)
        saves.push_back(NameAside(path, number));
    return saves;
}

// Of the saves kept beside this one, but `except`, the first that has this text at this key. One that can't be read
// holds nothing.
std::optional<std::string> CopyHolding(const std::string& path, std::string_view key, const std::string& text,
                                       const std::string& except) {
    for (const std::string& aside : SavesAside(path)) {
        if (aside == except)
            continue;
        try {
            if (SaveFile(aside, SaveFile::Access::LookOnly).Read(key) == text)
                return aside;
        } catch (const Error&) {
        }
    }
    return std::nullopt;
}

// Gives the new name. Its log goes with it, unless there is nothing in it.
std::string MoveAside(const std::string& path) {
    const std::string aside = NameAside(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Warning("The save {} can't be set aside, as the system says: {}", path, error.message());
        throw Error("the save {} can't be read and can't be set aside: {}", path,
                    SaveFile::WhyNotWritable(path, error.message()));
    }
    if (fs::file_size(path + "-wal", error) == 0 && !error)
        fs::remove(path + "-wal", error);
    else
        fs::rename(path + "-wal", aside + "-wal", error);
    return aside;
}

// What the player does with a save set aside to have it back: the last commits may be in its log.
std::string BringBack(const std::string& aside, const std::string& path) {
    if (!IsThere(aside + "-wal"))
        return Format("put that file back as {}", path);
    return Format("put that file back as {}, and {}-wal as {}-wal", path, aside, path);
}

// What a new save that couldn't be made left: the name is free once the one there is set aside, and the folder is the
// game's own, so nothing else can have made them.
void RemoveUnmade(const std::string& path) {
    std::error_code ignored;
    for (const char* part : {"", "-wal", "-journal"})
        fs::remove(path + part, ignored);
}

// "a", "a and b", "a, b and c".
std::string ListOf(const std::vector<std::string>& pieces) {
    if (pieces.size() < 2)
        return Join(pieces, "");
    return Join(std::span(pieces).first(pieces.size() - 1), ", ") + " and " + pieces.back();
}

// "a is", "a and b are".
std::string AreOf(const std::vector<std::string>& names) {
    return ListOf(names) + (names.size() == 1 ? " is" : " are");
}

std::string Capitalised(std::string text) {
    if (!text.empty())
        text[0] = ToUpper(text.substr(0, 1))[0];
    return text;
}

// A full disk is not a damaged one. `lead` is why the copy is needed, when that is told too; `waits` names the values
// whose writes wait for it, if any do. Only the writes over the damaged values wait: the rest is saved when no write
// fails.
std::string NoCopy(const std::string& lead, const std::string& aside, const std::string& error,
                   const std::vector<std::string>& waits, bool restIsSaved) {
    const bool full = error.empty();
    if (waits.empty())
        return full ? Format(
                          "{}the disk is full: the save as it was can't be kept as {} yet, and it will be tried again",
                          lead, aside)
                    : Format("{}the save as it was can't be kept as {} yet: {}; it will be tried again", lead, aside,
                             error);
    const std::string kept = AreOf(waits) + " kept unsaved";
    if (full)
        return Format("{}the disk is full: the save as it was can't be kept as {}, and {} until there is room{}", lead,
                      aside, kept, restIsSaved ? "; the rest of your progress is saved" : "");
    return Format("{}the save as it was can't be kept as {}: {}; {} until it can be{}", lead, aside, error, kept,
                  restIsSaved ? ", and the rest of your progress is saved" : "");
}

} // namespace

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(const std::string& path) {
    file.reset();
    folder.reset();
    lost.reset();
    std::error_code ignored; // Opening the file tells what is wrong.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    auto claim = std::make_unique<FolderLock>(path);
    try {
        file = std::make_unique<SaveFile>(path);
        values = file->ReadAll();
    } catch (const SaveFile::Damaged& damage) {
        SetAside(path, damage.what());
    }
    folder = std::move(claim);
    ForgetWhatWasPending();
}

void KeyValueStore::StartAnew(std::string_view why) {
    if (!file)
        return;
    const std::string path = file->Path(); // outlives the file
    SetAside(path, Format("the save {} {}", path, why));
    ForgetWhatWasPending();
}

// The player hears that the game starts anew only once it can.
void KeyValueStore::SetAside(const std::string& path, const std::string& trouble) {
    TellWhatWaits();
    if (file)
        file->LeaveAsItIs();
    file.reset();
    values.clear();
    const std::string aside = MoveAside(path);
    try {
        file = std::make_unique<SaveFile>(path);
    } catch (const Error& error) {
        RemoveUnmade(path);
        ForgetWhatWasPending();
        lost = Format("{}; it is kept as {} (to bring it back, {}), and the game can't start anew, as {}", trouble,
                      aside, BringBack(aside, path), error.what());
        throw Error(*lost);
    }
    ReportTrouble(Format("{}; it is kept as {}, and the game starts anew (to bring it back, quit the game and {})",
                         trouble, aside, BringBack(aside, path)));
}

// Of the file that was open before.
void KeyValueStore::ForgetWhatWasPending() {
    unsaved.clear();
    keptAs.clear();
    owed.clear();
    found.clear();
    held.clear();
    copyTrouble.reset();
    copyTroubleUntold = false;
    toldWaiting.clear();
    nextCopyTry = 0;
    untold.clear();
    keptBefore.clear();
}

std::vector<std::string> KeyValueStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry)
        keys.push_back(entry->first);
    return keys;
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueStore::Set(std::string_view key, std::string value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    Changed(key);
}

void KeyValueStore::Remove(std::string_view key) {
    if (values.erase(std::string(key)))
        Changed(key);
}

void KeyValueStore::Changed(std::string_view key) {
    if (!file)
        return;
    unsaved.emplace(key);
}

void KeyValueStore::Commit() {
    if (lost)
        throw Error(*lost);
    if (!owed.empty() && Time::Elapsed() >= nextCopyTry)
        TryToKeepCopy();
    WriteWhatCanBeWritten();
    TellWhatWaits();
}

bool KeyValueStore::Flush() {
    if (!owed.empty())
        TryToKeepCopy();
    WriteWhatCanBeWritten();
    TellWhatWaits();
    return unsaved.empty();
}

// What a failed write held stays unsaved, so that the next commit tries it again.
void KeyValueStore::WriteWhatCanBeWritten() {
    std::set<std::string> writable;
    std::ranges::set_difference(unsaved, held, std::inserter(writable, writable.end()));
    if (writable.empty())
        return;
    try {
        file->Write(writable, values);
        for (const std::string& key : writable)
            unsaved.erase(key);
        failing = false;
    } catch (const Error& error) {
        whyNotWritten = error.what();
        if (!std::exchange(failing, true))
            ReportTrouble(Format("{}; progress is not being saved", error.what()));
    }
}

void KeyValueStore::KeepCopy(const std::string& reason, std::string_view key) {
    if (!file || found.contains(key) || WasKeptBefore(key))
        return;
    found.emplace(key);
    if (!keptAs.empty()) { // which was made before anything was written over
        untold.push_back({std::string(key), reason});
        return;
    }
    held.emplace(key);
    owed.push_back({std::string(key), reason});
    if (owed.size() > 1) {
        // Tried again at the pace of the commits; the player hears of it once something is written over it, or once the
        // copy is made.
        if (copyTrouble)
            Log::Warning("{}, and the save as it was can't be kept yet", reason);
        return;
    }
    TryToKeepCopy();
}

// A value that is only read, and never written over, is found damaged again at every launch: without this, each launch
// would keep one more copy and tell the player again. Some values are read at every frame, hence the note.
bool KeyValueStore::WasKeptBefore(std::string_view key) {
    const auto text = Get(key);
    if (!text)
        return false;
    if (const auto known = keptBefore.find(key); known != keptBefore.end() && known->second == *text)
        return true;
    const auto copy = CopyHolding(file->Path(), key, *text, keptAs);
    if (!copy)
        return false;
    Log::Info("The damaged value \"{}\" is as it was when the save was kept as {}", key, *copy);
    keptBefore.insert_or_assign(std::string(key), *text);
    return true;
}

// What the player is told of a failure comes from what waits at the commit's end.
void KeyValueStore::TryToKeepCopy() {
    const std::string aside = NameAside(file->Path());
    try {
        file->CopyTo(aside);
    } catch (const Error& error) {
        // What a full disk let through is no copy, and would take the name from the next try.
        std::error_code ignored;
        fs::remove(aside, ignored);
        nextCopyTry = Time::Elapsed() + CopyRetryPause;
        if (!copyTrouble)
            copyTroubleUntold = true;
        copyTrouble = CopyTrouble{aside, dynamic_cast<const SaveFile::Full*>(&error) ? "" : error.what()};
        return;
    }
    keptAs = aside;
    copyTrouble.reset();
    copyTroubleUntold = false; // made before the player heard that it couldn't be
    held.clear();
    std::ranges::move(owed, std::back_inserter(untold));
    owed.clear();
}

// Of the damaged values, those written over, whose writes wait for the copy.
std::set<std::string> KeyValueStore::Waiting() const {
    std::set<std::string> waiting;
    std::ranges::set_intersection(held, unsaved, std::inserter(waiting, waiting.end()));
    return waiting;
}

// As the player knows them, each once.
std::vector<std::string> KeyValueStore::NamesOf(const std::set<std::string>& keys) const {
    std::set<std::string> words;
    for (const std::string& key : keys)
        words.insert(NameOf(key));
    return {words.begin(), words.end()};
}

void KeyValueStore::NameValue(std::string key, std::string words) {
    names.insert_or_assign(std::move(key), std::move(words));
}

std::string KeyValueStore::NameOf(std::string_view key) const {
    const auto found = names.find(key);
    return found == names.end() ? std::string(Unnamed) : found->second;
}

std::string KeyValueStore::WhyKept(std::string_view key) const {
    return AreOf({NameOf(key)}) + " damaged";
}

std::string KeyValueStore::WhatIsUnsaved(bool still, bool sayingWhy) const {
    const std::string_view notSaved = still ? "still not saved" : "not saved";
    std::string what;
    if (failing) {
        what = Format("Your progress since saving stopped is {}", notSaved);
    } else {
        const std::vector<std::string> waits = NamesOf(Waiting());
        if (waits.empty())
            return "";
        what = Format("{} {}", Capitalised(AreOf(waits)), notSaved);
    }
    return sayingWhy ? Format("{}, as {}", what, WhyUnsaved()) : what;
}

// As the messages that told the player of the trouble say it.
std::string KeyValueStore::WhyUnsaved() const {
    if (failing)
        return whyNotWritten;
    if (Waiting().empty())
        return "";
    if (!copyTrouble)
        return "the save as it was is not kept yet";
    if (copyTrouble->error.empty())
        return Format("the disk is full: the save as it was can't be kept as {}", copyTrouble->aside);
    return Format("the save as it was can't be kept as {}: {}", copyTrouble->aside, copyTrouble->error);
}

// Once the commit has written what it could: a kill while the player reads it loses nothing that could be saved. While
// the copy fails, the player hears of it once, and again with everything that waits whenever another value starts to.
void KeyValueStore::TellWhatWaits() {
    if (copyTrouble) {
        const std::set<std::string> waiting = Waiting();
        if (copyTroubleUntold || !std::ranges::includes(toldWaiting, waiting)) {
            const std::string lead = std::exchange(copyTroubleUntold, false) ? WhatWasFound(owed) + ", and " : "";
            ReportTrouble(NoCopy(lead, copyTrouble->aside, copyTrouble->error, NamesOf(waiting), !failing));
            toldWaiting = waiting;
        }
    }
    if (!untold.empty())
        ReportTrouble(Format("{}; the save as it was is kept as {}", WhatWasFound(std::exchange(untold, {})), keptAs));
}

// In one sentence: the values that can't be read, together as the player knows them, and each other reason once.
std::string KeyValueStore::WhatWasFound(const std::vector<Finding>& findings) const {
    std::set<std::string> unreadable;
    std::vector<std::string> reasons;
    for (const auto& [key, why] : findings) {
        if (why == WhyKept(key))
            unreadable.insert(key);
        else if (std::ranges::find(reasons, why) == reasons.end())
            reasons.push_back(why);
    }
    if (!unreadable.empty())
        reasons.insert(reasons.begin(), AreOf(NamesOf(unreadable)) + " damaged");
    return ListOf(reasons);
}

void KeyValueStore::ReportTrouble(const std::string& message) {
    Log::Error("{}", message);
    if (tellPlayer)
        tellPlayer(message);
}

} // namespace engine
