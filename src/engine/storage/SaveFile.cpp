#include "engine/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

namespace engine {

namespace {

// For SQLite, with each byte that has a meaning in a URI escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("/-._~").find(c) != std::string_view::npos)
            uri += c;
        else
            uri += Format("%{:02X}", static_cast<unsigned char>(c));
    }
    return uri;
}

// Whether there is room for a file of that size there: it is taken and given back at once. A copy that would fail
// for want of room fails in an instant, not after it has read the whole save. Without an answer, the copy tells.
bool HasRoom(const std::string& target, std::int64_t size) {
    const int file = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        return true;
    const int result = posix_fallocate(file, 0, size);
    close(file);
    unlink(target.c_str());
    return result != ENOSPC && result != EDQUOT && result != EFBIG;
}

// By this process as it runs, also as a user whose privileges are set aside.
bool IsWritable(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool IsReadable(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0;
}

// Whether the nearest of the folders above this one that is there is a file.
bool IsFileOnTheWay(std::filesystem::path folder) {
    std::error_code unknown;
    while (folder.has_relative_path() && !std::filesystem::exists(folder, unknown))
        folder = folder.parent_path();
    return std::filesystem::exists(folder, unknown) && !std::filesystem::is_directory(folder, unknown);
}

} // namespace

class SaveFile::Statement {
public:
    Statement(const SaveFile& file, const char* sql) : file(file) {
        file.Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The texts must outlive the step.
    void Bind(std::initializer_list<std::string_view> arguments) {
        int index = 0;
        for (const std::string_view argument : arguments)
            file.Check(
                sqlite3_bind_text64(statement, ++index, argument.data(), argument.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    void Run(std::initializer_list<std::string_view> arguments) {
        Bind(arguments);
        NextRow();
        sqlite3_reset(statement);
    }

    bool NextRow() { return file.Check(sqlite3_step(statement)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

private:
    const SaveFile& file;
    sqlite3_stmt* statement = nullptr;
};

SaveFile::SaveFile(std::string filePath, Access access) : path(std::move(filePath)), database(nullptr, &sqlite3_close) {
    if (access == Access::LookOnly) {
        OpenToLook();
        return;
    }
    RefuseAnEmptyLogThatCanNotBeWritten();
    // The exclusive lock keeps a second game out, and is taken before anything is looked at. A game that doesn't get
    // it lets go of the file and tries again for a moment, in case the other is only closing; a lock held while waiting
    // could keep both of two games that start at once from it. The empty transaction is rolled back: its commit would
    // write to a file that may be damaged, and that must stay as it is. The lock stays all the same.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    std::minstd_rand pause(std::random_device{}());
    for (;;) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        database.reset(opened);
        Check(result);
        LeaveAsItIs(); // until it is known to be sound
        if (sqlite3_db_readonly(opened, "main"))
            Check(SQLITE_READONLY);
        const int locked = sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; ROLLBACK", nullptr,
                                        nullptr, nullptr);
        if ((locked != SQLITE_BUSY && locked != SQLITE_LOCKED) || std::chrono::steady_clock::now() > giveUp) {
            Check(locked);
            break;
        }
        database.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + pause() % 10));
    }
    // Look before writing: a damaged file must stay as it is.
    {
        Statement verdict(*this, "PRAGMA integrity_check");
        if (!verdict.NextRow() || verdict.Text(0) != "ok")
            Check(SQLITE_CORRUPT);
    }
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // With a write-ahead log, a commit is whole or absent after a kill, and doesn't make the frame wait for the disk.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN EXCLUSIVE;"
            "CREATE TABLE IF NOT EXISTS state (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID; COMMIT");
}

// The store takes an empty log for one that it has just made, and gives it the save's mode as it opens it: a log that
// the player made read-only would be writable after a launch that can't use it, and the player would be told the
// store's words in place of what to mend. Nothing is in it, so nothing is lost by not looking further.
void SaveFile::RefuseAnEmptyLogThatCanNotBeWritten() const {
    const std::string log = path + "-wal";
    std::error_code unknown;
    if (std::filesystem::file_size(log, unknown) != 0 || unknown || IsWritable(log))
        return;
    Log::Warning("The log {} of the save is empty and read-only", log);
    throw Error("the save {} can't be written: {}", path, WhyNotWritable(path, "its log is read-only"));
}

// As immutable: without a lock, and without the log and shared memory that even a read-only look leaves beside a file
// in write-ahead mode. That would also pass over a log already there, so a file with one is not looked at.
void SaveFile::OpenToLook() {
    std::error_code unknown; // then the open tells
    if (std::filesystem::exists(path + "-wal", unknown))
        throw Error("the save {} has a write-ahead log beside it and can't be read as it stands", path);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2((FileUri(path) + "?immutable=1").c_str(), &opened,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database.reset(opened);
    Check(result);
}

SaveFile::Values SaveFile::ReadAll() {
    Values values;
    for (Statement rows(*this, "SELECT key, value FROM state"); rows.NextRow();)
        values.emplace(rows.Text(0), rows.Text(1));
    return values;
}

std::optional<std::string> SaveFile::Read(std::string_view key) {
    Statement row(*this, "SELECT value FROM state WHERE key = ?");
    row.Bind({key});
    if (!row.NextRow())
        return std::nullopt;
    return row.Text(0);
}

void SaveFile::Write(const std::set<std::string>& keys, const Values& values) {
    try {
        Execute("BEGIN");
        Statement put(*this, "REPLACE INTO state VALUES (?, ?)");
        Statement remove(*this, "DELETE FROM state WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end())
                put.Run({key, found->second});
            else
                remove.Run({key});
        }
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::CopyTo(const std::string& target) {
    if (!HasRoom(target, CommittedSize()))
        throw Full("the save {} can't be copied to {}: the disk is full", path, target);
    Statement(*this, "VACUUM INTO ?").Run({target});
}

void SaveFile::LeaveAsItIs() {
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Without its free pages, as a copy has it.
std::int64_t SaveFile::CommittedSize() {
    Statement size(*this, "SELECT (page_count - freelist_count) * page_size FROM pragma_page_count(), "
                          "pragma_freelist_count(), pragma_page_size()");
    return size.NextRow() ? ParseLong(size.Text(0)).value_or(0) : 0;
}

void SaveFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

int SaveFile::Check(int result) const {
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return result;
    case SQLITE_ERROR: // Our statements are sound, so the tables aren't ours.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw Damaged("the save {} is damaged", path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw Error("the save {} is in use: the game is already running", path);
    default:
        if (IsOutOfRoom(result))
            throw Full("the save {} can't be written: the disk is full", path);
        throw Error("the save {} can't be written: {}", path, WhatIsWrong(result));
    }
}

// The store's own words go to the log, once for as long as they stay the same, as a failing write is tried again at
// every frame.
std::string SaveFile::WhatIsWrong(int result) const {
    const std::string words = sqlite3_errstr(result);
    if (words != std::exchange(loggedTrouble, words))
        Log::Warning("The save {} can't be written, as the store says: {}", path, words);
    return WhyNotWritable(path, (result & 0xff) == SQLITE_IOERR ? "the disk fails" : words);
}

std::string SaveFile::WhyNotWritable(const std::string& path, std::string otherwise) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    std::error_code unknown;
    if (fs::is_directory(file, unknown))
        return "a folder stands where the save should be";
    switch (fs::status(folder, unknown).type()) {
    case fs::file_type::directory: break;
    case fs::file_type::not_found:
        return IsFileOnTheWay(folder) ? "a file stands where its folder should be" : "its folder can't be made";
    case fs::file_type::none: return otherwise; // It can't be looked at.
    default: return "a file stands where its folder should be";
    }
    if (fs::is_symlink(fs::symlink_status(file, unknown)) && !fs::exists(file, unknown))
        return Format("it is a link to {}, which is not there", fs::read_symlink(file, unknown).string());
    if (fs::exists(file, unknown) && !IsWritable(path))
        return "it is read-only";
    if (fs::exists(path + "-wal", unknown) && !IsWritable(path + "-wal"))
        return Format("its log {}-wal is read-only", path);
    if (!IsWritable(folder))
        return "its folder is read-only";
    // The game's claim on the folder is only had by reading it.
    if (!IsReadable(folder))
        return "its folder can't be read";
    return otherwise;
}

// SQLite calls most writes that fail for want of room an input and output error; the system's error tells them apart.
bool SaveFile::IsOutOfRoom(int result) const {
    if (result != SQLITE_IOERR)
        return result == SQLITE_FULL;
    switch (sqlite3_system_errno(database.get())) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return true;
    default: return false;
    }
}

} // namespace engine
