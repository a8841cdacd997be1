#pragma once


#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Keys mapped to 32-bit integers, kept in an SQLite database file and read from memory once the
// file is open, so reads never touch the disk. Every write goes to the file at once and is durable
// when the call returns (a crash or power loss right after it keeps the value).
//
// The settings are always usable, whatever state the file is in; each fault is reported by one
// warning in the log:
// - A file that is not a settings database (damaged, truncated, another program's data, a
//   directory) is moved aside, kept as "<file>.unreadable-N", and the settings start empty in a
//   new file.
// - A file that cannot be written (read-only, a full disk) or not even opened keeps every change
//   in memory, and each further write tries to store all of them again, as does destruction.
// What another process writes to the file while it is open is not seen. For one thread at a time;
// a moved-from object may only be assigned to or destroyed.
class StoredSettings {
public:
    static constexpr const char* UnreadableTag = "unreadable";

    // Opens the file, creating it (mode 0600) when it does not exist.
    explicit StoredSettings(std::filesystem::path file);
    // Settings held in memory only, for when no file can be used: warns once with `reason`.
    static StoredSettings InMemory(const std::string& reason);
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

    // Whether every change so far is in the file.
    bool AllChangesStored() const;
    // The file; empty for settings in memory only.
    const std::filesystem::path& path() const;

private:
    struct State;
    explicit StoredSettings(std::unique_ptr<State> state);
    State& Use() const;

    std::unique_ptr<State> state_;
};

}  // namespace Engine
