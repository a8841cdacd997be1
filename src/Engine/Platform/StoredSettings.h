#pragma once

#include "Engine/Platform/StoredSettingsError.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Keys mapped to 32-bit integers in an SQLite database file. Every write is durable when the call
// returns (a crash or power loss right after it keeps the value); a write that fails throws and
// leaves the old value. Failures throw StoredSettingsError. For one thread at a time; a moved-from
// object may only be assigned to or destroyed.
class StoredSettings {
public:
    // Opens the file, creating it when it does not exist (its directory must exist). Throws when the
    // location is not writable or the file is not a settings database; such a file is left untouched.
    explicit StoredSettings(std::filesystem::path file);
    ~StoredSettings();
    StoredSettings(StoredSettings&&) noexcept;
    StoredSettings& operator=(StoredSettings&&) noexcept;
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // The stored value, or defaultValue when the key is not stored.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    // Removes the key; does nothing when it is not stored.
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& path() const { return path_; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void Configure();
    Statement Prepare(const char* sql);
    // The statement, after checking that the object was not moved from.
    sqlite3_stmt* Use(const Statement& statement) const;
    // Binds the key to the statement's first parameter.
    void BindKey(sqlite3_stmt* statement, std::string_view key) const;
    // Steps the statement once; throws naming the action (and the key, when given) when it fails.
    // Returns whether it produced a row.
    bool Step(sqlite3_stmt* statement, std::string_view action, std::optional<std::string_view> key) const;
    [[noreturn]] void Fail(int resultCode, std::string_view action = {},
                           std::optional<std::string_view> key = std::nullopt) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, DatabaseCloser> database_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};

}  // namespace Engine
