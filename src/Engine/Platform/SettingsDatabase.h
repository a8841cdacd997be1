#pragma once

#include "Engine/Platform/StoredSettingsError.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Settings as they are held in memory: keys to 32-bit values.
using SettingValues = std::map<std::string, int, std::less<>>;

// One change to the stored settings, as it is replayed when writing failed before.
struct SettingChange {
    enum class Kind { Set, Delete, DeleteAll };
    Kind kind = Kind::Set;
    std::string key;
    int value = 0;

    // Applies the change to values held in memory.
    void ApplyTo(SettingValues& values) const;
};

// The SQLite file behind StoredSettings: one table of keys and 64-bit integers, in write-ahead-log
// mode with every commit synced, so a write is durable when the call returns. Failures throw
// StoredSettingsError with the fault that tells the caller whether trying again can help.
class SettingsDatabase {
public:
    // Opens the file, creating it (0600) when nothing is there, and reads every setting into
    // `values`. Throws Fault::Unreadable, leaving the file untouched, when the file is not a
    // settings database; Fault::Unavailable when it cannot be read now. A file that can be read but
    // not written opens read-only (see writable()).
    SettingsDatabase(std::filesystem::path file, SettingValues& values);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Reads the settings of a file that cannot be opened for writing, without locks or journal
    // files (so it works in a directory that cannot be written). Throws like the constructor.
    static SettingValues ReadSnapshot(const std::filesystem::path& file);

    // Whether writes can work. When not, `whyNotWritable` says why.
    bool writable() const { return whyNotWritable_.empty(); }
    const std::string& whyNotWritable() const { return whyNotWritable_; }

    // Store the changes in one transaction, all or none. Throws Fault::Unavailable.
    void Apply(const std::vector<SettingChange>& changes);
    void Apply(const SettingChange& change);

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    SettingsDatabase(std::filesystem::path file, int openFlags);
    void CheckSchema();
    void ReadAll(SettingValues& values);
    void PrepareForWriting();
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void Run(sqlite3_stmt* statement, const SettingChange& change);
    [[noreturn]] void Fail(int resultCode, std::string_view action = {}) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, DatabaseCloser> database_;
    bool hasTable_ = false;
    std::string whyNotWritable_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};

}  // namespace Engine
