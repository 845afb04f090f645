#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"

#include <filesystem>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

// `<path>.damaged`, then `<path>.damaged-2` and on.
std::string NameAside(const std::string& path, int number) {
    return number == 1 ? path + ".damaged" : Format("{}.damaged-{}", path, number);
}

// One that no earlier damaged save has.
std::string NameAside(const std::string& path) {
    int number = 1;
    while (fs::exists(NameAside(path, number)))
        ++number;
    return NameAside(path, number);
}

// Of the saves kept beside this one, the first that has this text at this key. One that can't be read holds nothing.
std::optional<std::string> CopyHolding(const std::string& path, std::string_view key, const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string aside = NameAside(path, number);
        if (!fs::exists(aside))
            return std::nullopt;
        try {
            if (SaveFile(aside, SaveFile::Access::LookOnly).Read(key) == text)
                return aside;
        } catch (const Error&) {
        }
    }
}

// Gives the new name.
std::string MoveAside(const std::string& path) {
    const std::string aside = NameAside(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        throw Error("the save {} can't be read and can't be set aside: {}", path, error.message());
    fs::rename(path + "-wal", aside + "-wal", error);
    return aside;
}

// A full disk is not a damaged one, and the commits wait for the copy.
std::string NoCopy(const std::string& reason, const std::string& aside, const Error& error) {
    if (dynamic_cast<const SaveFile::Full*>(&error))
        return Format("{}, and the disk is full: the save as it was can't be kept as {}, and progress is not being "
                      "saved until there is room",
                      reason, aside);
    return Format("{}, and the save as it was can't be kept as {}: {}; progress is not being saved", reason, aside,
                  error.what());
}

} // namespace

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(const std::string& path) {
    std::error_code ignored; // Opening the file tells what is wrong.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    try {
        file = std::make_unique<SaveFile>(path);
        values = file->ReadAll();
    } catch (const SaveFile::Damaged& damage) {
        SetAside(path, damage.what());
    }
    ForgetWhatWasPending();
}

void KeyValueStore::StartAnew(std::string_view why) {
    if (!file)
        return;
    const std::string path = file->Path(); // outlives the file
    SetAside(path, Format("the save {} {}", path, why));
    ForgetWhatWasPending();
}

void KeyValueStore::SetAside(const std::string& path, const std::string& trouble) {
    file.reset();
    ReportTrouble(Format("{}; it is kept as {}, and the game starts anew", trouble, MoveAside(path)));
    file = std::make_unique<SaveFile>(path);
    values.clear();
}

// Of the file that was open before.
void KeyValueStore::ForgetWhatWasPending() {
    unsaved.clear();
    copyKept = false;
    copyOwed.reset();
    copyFailing = false;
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
    // What a failed write held stays unsaved, so that the next commit tries it again.
    if (unsaved.empty())
        return;
    // The writes would take the place of a damaged value whose only copy is still in the file.
    if (copyOwed && !TryToKeepCopy())
        return;
    try {
        file->Write(unsaved, values);
        unsaved.clear();
        failing = false;
    } catch (const Error& error) {
        if (!std::exchange(failing, true))
            ReportTrouble(Format("{}; progress is not being saved", error.what()));
    }
}

bool KeyValueStore::Flush() {
    Commit();
    return unsaved.empty();
}

void KeyValueStore::KeepCopy(const std::string& reason, std::string_view key) {
    if (!file || copyKept)
        return;
    if (!copyOwed) {
        if (WasKeptBefore(key))
            return;
        copyOwed = reason;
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
    const auto copy = CopyHolding(file->Path(), key, *text);
    if (!copy)
        return false;
    Log::Info("The damaged value \"{}\" is as it was when the save was kept as {}", key, *copy);
    keptBefore.insert_or_assign(std::string(key), *text);
    return true;
}

// Tells of a failure once for as long as the copy fails.
bool KeyValueStore::TryToKeepCopy() {
    const std::string aside = NameAside(file->Path());
    try {
        file->CopyTo(aside);
    } catch (const Error& error) {
        // What a full disk let through is no copy, and would take the name from the next try.
        std::error_code ignored;
        fs::remove(aside, ignored);
        if (!std::exchange(copyFailing, true))
            ReportTrouble(NoCopy(*copyOwed, aside, error));
        return false;
    }
    copyKept = true;
    copyFailing = false;
    ReportTrouble(Format("{}; the save as it was is kept as {}", *std::exchange(copyOwed, std::nullopt), aside));
    return true;
}

void KeyValueStore::ReportTrouble(const std::string& message) {
    Log::Error("{}", message);
    if (tellPlayer)
        tellPlayer(message);
}

} // namespace engine
