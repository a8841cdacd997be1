#include "Engine/Platform/StoredSettings.h"

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Engine {

namespace {

// Resets a statement when the call that stepped it ends, also by an exception.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() { sqlite3_reset(statement_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// The system's reason for a failed open. SQLite retries a failed read-write open read-only, so for
// a file it could not create it reports the retry's "no such file"; the directory tells why then.
int OpenFailureReason(const std::filesystem::path& file, int reported) {
    if (reported == ENOENT) {
        const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
        if (::access(directory.c_str(), W_OK | X_OK) != 0) {
            return errno;
        }
    }
    return reported;
}

}  // namespace

void StoredSettings::DatabaseCloser::operator()(sqlite3* database) const {
    // close_v2 waits for statements still open (a move assignment finalizes them after this).
    sqlite3_close_v2(database);
}

void StoredSettings::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoredSettings::StoredSettings(std::filesystem::path file) : path_(std::move(file)) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) {
        Fail(result);
    }
    Configure();
    select_ = Prepare("SELECT value FROM settings WHERE key = ?1");
    upsert_ = Prepare(
        "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    delete_ = Prepare("DELETE FROM settings WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM settings");
}

StoredSettings::~StoredSettings() = default;
StoredSettings::StoredSettings(StoredSettings&&) noexcept = default;
StoredSettings& StoredSettings::operator=(StoredSettings&&) noexcept = default;

void StoredSettings::Configure() {
    sqlite3* database = database_.get();
    sqlite3_extended_result_codes(database, 1);
    // Another process holding the write lock briefly (a second instance) is waited for, not failed on.
    sqlite3_busy_timeout(database, 1000);

    const auto execute = [&](const char* sql) {
        if (const int result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr); result != SQLITE_OK) {
            Fail(result);
        }
    };
    // A read first: a file that is not a database fails here, before anything could write to it.
    execute("SELECT count(*) FROM sqlite_schema");
    if (sqlite3_db_readonly(database, "main") == 1) {
        throw StoredSettingsError(path_, "the file is not writable");
    }

    Statement journalMode = Prepare("PRAGMA journal_mode = WAL");
    if (const int result = sqlite3_step(journalMode.get()); result != SQLITE_ROW) {
        Fail(result);
    }
    const auto* modeText = sqlite3_column_text(journalMode.get(), 0);
    const std::string mode = modeText != nullptr ? reinterpret_cast<const char*>(modeText) : "unknown";
    journalMode.reset();
    if (mode != "wal") {
        throw StoredSettingsError(path_, "cannot use write-ahead logging (journal mode is " + mode + ")");
    }
    // FULL syncs the log on every commit, so a write is on disk when SetInt returns.
    execute("PRAGMA synchronous = FULL");
    execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
            "WITHOUT ROWID");
}

StoredSettings::Statement StoredSettings::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    Statement prepared(statement);
    if (result != SQLITE_OK) {
        Fail(result);
    }
    return prepared;
}

sqlite3_stmt* StoredSettings::Use(const Statement& statement) const {
    if (!statement) {
        throw std::logic_error("stored settings " + path_.string() + ": used after being moved from");
    }
    return statement.get();
}

void StoredSettings::BindKey(sqlite3_stmt* statement, std::string_view key) const {
    // Static binding: the key outlives the single step that reads it, and nothing is copied.
    if (const int result = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        result != SQLITE_OK) {
        Fail(result, "cannot use the key", key.substr(0, 64));
    }
}

bool StoredSettings::Step(sqlite3_stmt* statement, std::string_view action,
                          std::optional<std::string_view> key) const {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Fail(result, action, key);
    }
    return result == SQLITE_ROW;
}

void StoredSettings::Fail(int resultCode, std::string_view action, std::optional<std::string_view> key) const {
    std::string what(action);
    if (key) {
        what += " \"";
        what += *key;
        what += '"';
    }
    if (!what.empty()) {
        what += ": ";
    }
    what += database_ ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(resultCode);
    const int primaryCode = resultCode & 0xff;
    if (resultCode == SQLITE_READONLY_DIRECTORY) {
        what += " (the directory is not writable)";
    } else if (database_ && (primaryCode == SQLITE_CANTOPEN || primaryCode == SQLITE_IOERR)) {
        if (const int error = OpenFailureReason(path_, sqlite3_system_errno(database_.get())); error != 0) {
            what += " (";
            what += std::strerror(error);
            what += ')';
        }
    }
    throw StoredSettingsError(path_, what);
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    sqlite3_stmt* statement = Use(select_);
    ResetOnExit reset(statement);
    BindKey(statement, key);
    return Step(statement, "cannot read", key) ? sqlite3_column_int(statement, 0) : defaultValue;
}

bool StoredSettings::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = Use(select_);
    ResetOnExit reset(statement);
    BindKey(statement, key);
    return Step(statement, "cannot read", key);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    sqlite3_stmt* statement = Use(upsert_);
    ResetOnExit reset(statement);
    BindKey(statement, key);
    sqlite3_bind_int(statement, 2, value);
    Step(statement, "cannot write", key);
}

void StoredSettings::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = Use(delete_);
    ResetOnExit reset(statement);
    BindKey(statement, key);
    Step(statement, "cannot delete", key);
}

void StoredSettings::DeleteAll() {
    sqlite3_stmt* statement = Use(deleteAll_);
    ResetOnExit reset(statement);
    Step(statement, "cannot delete all keys", std::nullopt);
}

}  // namespace Engine
