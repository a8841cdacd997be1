#include "Engine/Platform/SettingsDatabase.h"

#include "Engine/Platform/Log.h"
#include "Engine/Platform/PrivateFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

using Fault = StoredSettingsError::Fault;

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

// The file as an SQLite URI that reads it as it is, without locks or journal files.
std::string SnapshotUri(const std::filesystem::path& file) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 0xf];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

// A path that exists but is no regular file (a directory, a device) is never a settings database.
void CheckIsRegularFileOrAbsent(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return;
    if (S_ISDIR(status.st_mode)) throw StoredSettingsError(file, "it is a directory", Fault::Unreadable);
    if (!S_ISREG(status.st_mode)) throw StoredSettingsError(file, "it is not a regular file", Fault::Unreadable);
}

// The file, checked and created for a read-write open.
std::filesystem::path Prepared(std::filesystem::path file) {
    CheckIsRegularFileOrAbsent(file);
    CreatePrivateFile(file);
    return file;
}

// The system's reason for a failed open. SQLite retries a failed read-write open read-only, so for
// a file it could not create it reports the retry's "no such file"; the directory tells why then.
int OpenFailureReason(const std::filesystem::path& file, int reported) {
    if (reported == ENOENT) {
        const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
        if (::access(directory.c_str(), W_OK | X_OK) != 0) return errno;
    }
    return reported;
}

}  // namespace

void SettingChange::ApplyTo(SettingValues& values) const {
    switch (kind) {
        case Kind::Set: values.insert_or_assign(key, value); break;
        case Kind::Delete:
            if (const auto found = values.find(key); found != values.end()) values.erase(found);
            break;
        case Kind::DeleteAll: values.clear(); break;
    }
}

void SettingsDatabase::DatabaseCloser::operator()(sqlite3* database) const {
    // close_v2 waits for statements still open (they are finalized after this).
    sqlite3_close_v2(database);
}

void SettingsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SettingsDatabase::SettingsDatabase(std::filesystem::path file, int openFlags) : path_(std::move(file)) {
    const std::string name = (openFlags & SQLITE_OPEN_URI) != 0 ? SnapshotUri(path_) : path_.string();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, openFlags, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) Fail(result, "cannot open it");
    sqlite3_extended_result_codes(database, 1);
    // Another process holding the write lock briefly (a second instance) is waited for, not failed on.
    sqlite3_busy_timeout(database, 1000);
}

SettingsDatabase::SettingsDatabase(std::filesystem::path file, SettingValues& values)
    : SettingsDatabase(Prepared(std::move(file)), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // SQLite falls back to reading a file it cannot write. Reading it so would leave journal files
    // made with the file's read-only mode, which would keep it read-only after it is mended; the
    // caller reads a snapshot instead.
    if (sqlite3_db_readonly(database_.get(), "main") == 1) throw StoredSettingsError(path_, "it is read-only");
    CheckSchema();
    ReadAll(values);
    PrepareForWriting();
}

SettingsDatabase::~SettingsDatabase() = default;

SettingValues SettingsDatabase::ReadSnapshot(const std::filesystem::path& file) {
    CheckIsRegularFileOrAbsent(file);
    SettingsDatabase database(file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    database.CheckSchema();
    SettingValues values;
    database.ReadAll(values);
    return values;
}

void SettingsDatabase::CheckSchema() {
    // A read first: a file that is not a database fails here, before anything could write to it.
    Statement tables = Prepare("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    std::vector<std::string> names;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(tables.get())) == SQLITE_ROW) {
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0)));
    }
    if (result != SQLITE_DONE) Fail(result, "cannot read it");
    hasTable_ = !names.empty();
    if (!hasTable_) return;

    // A truncated file reads as pages of zeros rather than failing; the check finds them.
    Statement check = Prepare("PRAGMA quick_check(1)");
    if (result = sqlite3_step(check.get()); result != SQLITE_ROW) Fail(result, "cannot read it");
    const auto* verdictText = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string verdict = verdictText != nullptr ? verdictText : "no verdict";
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        throw StoredSettingsError(path_, "it is damaged (" + verdict.substr(0, 200) + ")", Fault::Unreadable);
    }

    std::vector<std::string> columns;
    if (names.size() == 1 && names.front() == "settings") {
        Statement info = Prepare("PRAGMA table_info(settings)");
        while ((result = sqlite3_step(info.get())) == SQLITE_ROW) {
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)));
        }
        if (result != SQLITE_DONE) Fail(result, "cannot read it");
    }
    if (columns != std::vector<std::string>{"key", "value"}) {
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
        throw StoredSettingsError(path_, "it holds other data than settings (tables: " + list + ")", Fault::Unreadable);
    }
}

void SettingsDatabase::ReadAll(SettingValues& values) {
    if (!hasTable_) return;  // a new, empty file
    Statement select = Prepare("SELECT key, value FROM settings");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        if (sqlite3_column_type(select.get(), 1) != SQLITE_INTEGER) {
            Log::Error("stored settings " + path_.string() + ": \"" + key + "\" holds no integer; it reads as absent");
            continue;
        }
        const sqlite3_int64 stored = sqlite3_column_int64(select.get(), 1);
        int value = static_cast<int>(stored);
        if (stored > INT_MAX || stored < INT_MIN) {
            value = stored > INT_MAX ? INT_MAX : INT_MIN;
            Log::Error("stored settings " + path_.string() + ": \"" + key + "\" holds " + std::to_string(stored) +
                       ", beyond the 32-bit range of a setting; it reads as " + std::to_string(value));
        }
        values.insert_or_assign(std::move(key), value);
    }
    if (result != SQLITE_DONE) Fail(result, "cannot read it");
}

void SettingsDatabase::PrepareForWriting() {
    try {
        Statement journalMode = Prepare("PRAGMA journal_mode = WAL");
        if (const int result = sqlite3_step(journalMode.get()); result != SQLITE_ROW) Fail(result, "cannot write it");
        const auto* modeText = sqlite3_column_text(journalMode.get(), 0);
        const std::string mode = modeText != nullptr ? reinterpret_cast<const char*>(modeText) : "unknown";
        journalMode.reset();
        if (mode != "wal") {
            throw StoredSettingsError(path_, "cannot use write-ahead logging (journal mode is " + mode + ")");
        }
        // FULL syncs the log on every commit, so a write is on disk when the call returns.
        Execute("PRAGMA synchronous = FULL");
        Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
                "WITHOUT ROWID");
        upsert_ = Prepare(
            "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        delete_ = Prepare("DELETE FROM settings WHERE key = ?1");
        deleteAll_ = Prepare("DELETE FROM settings");
    } catch (const StoredSettingsError& error) {
        if (error.fault() == Fault::Unreadable) throw;
        whyNotWritable_ = error.reason();
    }
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    Statement prepared(statement);
    if (result != SQLITE_OK) Fail(result, "cannot read it");
    return prepared;
}

void SettingsDatabase::Execute(const char* sql) {
    if (const int result = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr); result != SQLITE_OK) {
        Fail(result, "cannot write it");
    }
}

void SettingsDatabase::Run(sqlite3_stmt* statement, const SettingChange& change) {
    ResetOnExit reset(statement);
    if (change.kind != SettingChange::Kind::DeleteAll) {
        // Static binding: the key outlives the single step that reads it, and nothing is copied.
        sqlite3_bind_text64(statement, 1, change.key.data(), change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (change.kind == SettingChange::Kind::Set) sqlite3_bind_int(statement, 2, change.value);
    if (const int result = sqlite3_step(statement); result != SQLITE_DONE) {
        Fail(result, "cannot write \"" + change.key.substr(0, 64) + "\"");
    }
}

void SettingsDatabase::Apply(const SettingChange& change) {
    if (!writable()) throw StoredSettingsError(path_, whyNotWritable_);
    switch (change.kind) {
        case SettingChange::Kind::Set: Run(upsert_.get(), change); break;
        case SettingChange::Kind::Delete: Run(delete_.get(), change); break;
        case SettingChange::Kind::DeleteAll: Run(deleteAll_.get(), change); break;
    }
}

void SettingsDatabase::Apply(const std::vector<SettingChange>& changes) {
    if (!writable()) throw StoredSettingsError(path_, whyNotWritable_);
    Execute("BEGIN IMMEDIATE");
    try {
        for (const SettingChange& change : changes) Apply(change);
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsDatabase::Fail(int resultCode, std::string_view action) const {
    std::string what(action);
    if (!what.empty()) what += ": ";
    what += database_ ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(resultCode);
    const int primaryCode = resultCode & 0xff;
    if (resultCode == SQLITE_READONLY_DIRECTORY) {
        what += " (the directory is not writable)";
    } else if (database_ && (primaryCode == SQLITE_CANTOPEN || primaryCode == SQLITE_IOERR ||
                             primaryCode == SQLITE_FULL)) {
        if (const int error = OpenFailureReason(path_, sqlite3_system_errno(database_.get())); error != 0) {
            what += " (";
            what += std::strerror(error);
            what += ')';
        }
    }
    const bool unreadable = primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT;
    throw StoredSettingsError(path_, what, unreadable ? Fault::Unreadable : Fault::Unavailable);
}

}  // namespace Engine
