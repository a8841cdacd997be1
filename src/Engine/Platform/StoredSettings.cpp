/*
 * Keeps every setting in a map that answers all reads, and passes each change on to an SQLite
 * file. A change updates the map first and then goes to the database; when that fails, it joins a
 * queue that later writes and destruction replay as a whole. Opening falls back step by step: an
 * unreadable file is moved aside and replaced, and an unavailable one is read as a snapshot if
 * possible. One flag limits the log to a single warning until storing works again.
 */
#include "Engine/Platform/StoredSettings.h"

#include "Engine/Platform/Log.h"
#include "Engine/Platform/MoveAside.h"
#include "Engine/Platform/SettingsDatabase.h"

#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine {

namespace {

constexpr const char* KeptInMemory =
    "; changes are kept in memory while the game runs and written when the file can be written again";

}  // namespace

struct StoredSettings::State {
    std::filesystem::path path;
    SettingValues values;
    // Null for settings in memory only and while the file cannot be opened; when set, it may still
    // be read-only.
    std::unique_ptr<SettingsDatabase> database;
    // Changes made since writing failed, in order; stored all at once when writing works again.
    std::vector<SettingChange> unsaved;
    bool warned = false;

    // Copying is deleted because each copy's destructor would replay the same unsaved changes.
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // A last try; the warning given when writing failed already said the changes may be lost.
    ~State() {
        if (!unsaved.empty()) TryStoreUnsaved();
    }

    void Open();
    void OpenAfterMovingAside(const StoredSettingsError& unreadable);
    void Write(SettingChange change);
    void TryStoreUnsaved();
    void WarnOnce(const std::string& message) {
        if (warned) return;
        warned = true;
        Log::Warning("stored settings " + path.string() + ": " + message);
    }
};

void StoredSettings::State::Open() {
    try {
        database = std::make_unique<SettingsDatabase>(path, values);
    } catch (const StoredSettingsError& error) {
        // The constructor was given values to fill and may have thrown partway, so nothing
        // half-read is kept.
        values.clear();
        if (error.fault() == StoredSettingsError::Fault::Unreadable) {
            OpenAfterMovingAside(error);
            return;
        }
        // Keep what was stored before, when the file can at least be read as it is.
        try {
            values = SettingsDatabase::ReadSnapshot(path);
        } catch (const StoredSettingsError&) {
            values.clear();
        }
        WarnOnce(error.reason() + KeptInMemory);
        return;
    }
    if (!database->writable()) WarnOnce(database->whyNotWritable() + KeptInMemory);
}

void StoredSettings::State::OpenAfterMovingAside(const StoredSettingsError& unreadable) {
    std::filesystem::path aside;
    try {
        aside = MoveAside(path, UnreadableTag);
    } catch (const std::system_error& error) {
        WarnOnce(unreadable.reason() + ", and " + error.what() +
                 "; settings start from their defaults and are kept in memory while the game runs");
        // The database stays null and the file stays in place, so each later write tries to open
        // that path again.
        return;
    }
    const std::string moved = unreadable.reason() + "; it was moved to " + aside.string() +
                              " and settings start from their defaults";
    // The move has freed the path, so this open creates an empty file there.
    try {
        database = std::make_unique<SettingsDatabase>(path, values);
    } catch (const StoredSettingsError& error) {
        values.clear();
        WarnOnce(moved + ", but a new file cannot be made: " + error.reason() + KeptInMemory);
        return;
    }
    WarnOnce(database->writable() ? moved : moved + ", but " + database->whyNotWritable() + KeptInMemory);
}

void StoredSettings::State::Write(SettingChange change) {
    // Memory comes first, so reads see the change even when storing it fails.
    change.ApplyTo(values);
    // While older changes wait, a new one must queue behind them. If "a = 1" were waiting and a
    // delete of "a" went straight to the file, the later replay would bring the key back.
    if (!unsaved.empty() || !database || !database->writable()) {
        unsaved.push_back(std::move(change));
        TryStoreUnsaved();
        return;
    }
    try {
        database->Apply(change);
    } catch (const StoredSettingsError& error) {
        // Apply took the change by const reference, so it is still intact and can be moved into
        // the queue.
        unsaved.push_back(std::move(change));
        WarnOnce(error.reason() + KeptInMemory);
    }
}

void StoredSettings::State::TryStoreUnsaved() {
    // Settings in memory only have no file to try, so their queue is never emptied and
    // AllChangesStored is false from the first write on.
    if (path.empty()) return;
    try {
        if (!database || !database->writable()) {
            // A read-only connection still open would make the new one read-only too. What the
            // reopened file holds is not taken over: the game keeps the values it runs with.
            database.reset();
            SettingValues stored;
            database = std::make_unique<SettingsDatabase>(path, stored);
            // The queue is kept, and the next write reopens the file to check again.
            if (!database->writable()) return;
        }
        // The transaction stores all or none, so after a failure the full queue can be replayed
        // from its start.
        database->Apply(unsaved);
    } catch (const StoredSettingsError&) {
        return;
    }
    unsaved.clear();
    if (warned) Log::Info("stored settings " + path.string() + ": the file can be written again; every change is stored");
    // Cleared so that a new failure after this recovery is reported again.
    warned = false;
}

StoredSettings::StoredSettings(std::filesystem::path file) : state_(std::make_unique<State>()) {
    state_->path = std::move(file);
    state_->Open();
}

// Does not call Open, so the path stays empty and no file is touched.
StoredSettings::StoredSettings(std::unique_ptr<State> state) : state_(std::move(state)) {}

StoredSettings StoredSettings::InMemory(const std::string& reason) {
    Log::Warning("stored settings: " + reason + "; settings are kept in memory only while the game runs");
    return StoredSettings(std::make_unique<State>());
}

// Defaulted here, where State is complete, as unique_ptr needs to delete it.
StoredSettings::~StoredSettings() = default;
StoredSettings::StoredSettings(StoredSettings&&) noexcept = default;
// Assigning destroys the State held before, which makes its last try to store unsaved changes.
StoredSettings& StoredSettings::operator=(StoredSettings&&) noexcept = default;

StoredSettings::State& StoredSettings::Use() const {
    if (!state_) throw std::logic_error("stored settings: used after being moved from");
    return *state_;
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    const SettingValues& values = Use().values;
    // The map's transparent comparison accepts the string_view without building a std::string.
    const auto found = values.find(key);
    return found != values.end() ? found->second : defaultValue;
}

bool StoredSettings::HasKey(std::string_view key) const { return Use().values.contains(key); }

void StoredSettings::SetInt(std::string_view key, int value) {
    Use().Write({SettingChange::Kind::Set, std::string(key), value});
}

void StoredSettings::DeleteKey(std::string_view key) { Use().Write({SettingChange::Kind::Delete, std::string(key), 0}); }

void StoredSettings::DeleteAll() { Use().Write({SettingChange::Kind::DeleteAll, {}, 0}); }

bool StoredSettings::AllChangesStored() const { return Use().unsaved.empty(); }

const std::filesystem::path& StoredSettings::path() const { return Use().path; }

}  // namespace Engine
