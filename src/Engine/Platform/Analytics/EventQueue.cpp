#include "Engine/Platform/Analytics/EventQueue.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "Engine/Platform/PrivateFile.h"

namespace Engine::Analytics {

namespace {

// A prepared statement, finalized when the call that made it ends.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) { result_ = sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return result_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    int result_ = SQLITE_OK;
};

}  // namespace

void EventQueue::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

void EventQueue::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

EventQueue::EventQueue(std::filesystem::path file, Checkpoints checkpoints) : path_(std::move(file)) {
    CreatePrivateFile(path_);
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) Fail("cannot open");
    // The game and the uploader write the same file; each waits for the other's short writes.
    sqlite3_busy_handler(database, &EventQueue::WaitWhileBusy, this);
    Execute("PRAGMA journal_mode = WAL");
    // NORMAL writes each commit to the log without a sync: a pushed event is in the operating
    // system's hands when Push returns, so it survives the process being killed (not a power cut),
    // and logging an event costs the main thread no sync. Syncs happen at checkpoints only.
    Execute("PRAGMA synchronous = NORMAL");
    // The connection that pushes leaves checkpoints (and their syncs) to the other one.
    if (checkpoints == Checkpoints::Never) Execute("PRAGMA wal_autocheckpoint = 0");
    // A log that grew while uploads lagged is cut back once it has been checkpointed.
    Execute("PRAGMA journal_size_limit = 1048576");
    Execute("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL)");
    sqlite3_stmt* insert = nullptr;
    const int prepared = sqlite3_prepare_v2(database, "INSERT INTO events (body) VALUES (?1)", -1, &insert, nullptr);
    insert_.reset(insert);
    if (prepared != SQLITE_OK) Fail("cannot prepare the queue");
}

EventQueue::~EventQueue() = default;

int EventQueue::WaitWhileBusy(void* queue, int attempt) {
    // The other connection's writes last tens of microseconds (a sync of the log's header at
    // most), so the first waits are that short rather than sqlite's millisecond and more.
    constexpr auto kFirstWait = std::chrono::microseconds(10);
    constexpr auto kLongestWait = std::chrono::milliseconds(1);
    constexpr auto kGiveUpAfter = std::chrono::seconds(5);
    auto& busySince = static_cast<EventQueue*>(queue)->busySince_;
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) busySince = now;
    if (now - busySince >= kGiveUpAfter) return 0;
    std::this_thread::sleep_for(std::min<std::chrono::microseconds>(kFirstWait * (1 << std::min(attempt, 7)), kLongestWait));
    return 1;
}

void EventQueue::Execute(const char* sql) const {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("cannot prepare the queue");
}

void EventQueue::Fail(std::string_view action) const {
    const char* reason = database_ ? sqlite3_errmsg(database_.get()) : "out of memory";
    throw std::runtime_error("analytics queue " + path_.string() + ": " + std::string(action) + ": " + reason);
}

void EventQueue::Push(std::string_view body) {
    // Left ready for the next push and holding no pointer to this body, also
    // when the push fails (after the failure's message is read).
    struct Rewind {
        sqlite3_stmt* statement;
        ~Rewind() {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    } insert{insert_.get()};
    if (sqlite3_bind_text64(insert.statement, 1, body.data(), body.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK ||
        sqlite3_step(insert.statement) != SQLITE_DONE) {
        Fail("cannot add an event");
    }
}

std::vector<QueuedEvent> EventQueue::Oldest(std::size_t limit) const {
    Statement select(database_.get(), "SELECT id, body FROM events ORDER BY id LIMIT ?1");
    if (!select.ok() || sqlite3_bind_int64(select.get(), 1, static_cast<sqlite3_int64>(limit)) != SQLITE_OK) {
        Fail("cannot read events");
    }
    std::vector<QueuedEvent> events;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        events.push_back({sqlite3_column_int64(select.get(), 0), text != nullptr ? text : ""});
    }
    if (result != SQLITE_DONE) Fail("cannot read events");
    return events;
}

void EventQueue::RemoveThrough(std::int64_t id) {
    Statement remove(database_.get(), "DELETE FROM events WHERE id <= ?1");
    if (!remove.ok() || sqlite3_bind_int64(remove.get(), 1, id) != SQLITE_OK || sqlite3_step(remove.get()) != SQLITE_DONE) {
        Fail("cannot remove sent events");
    }
}

void EventQueue::Remove(const std::vector<std::int64_t>& ids) {
    Statement remove(database_.get(), "DELETE FROM events WHERE id = ?1");
    if (!remove.ok() || sqlite3_exec(database_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot remove events");
    }
    for (const std::int64_t id : ids) {
        if (sqlite3_bind_int64(remove.get(), 1, id) != SQLITE_OK || sqlite3_step(remove.get()) != SQLITE_DONE) {
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            Fail("cannot remove events");
        }
        sqlite3_reset(remove.get());
    }
    if (sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        Fail("cannot remove events");
    }
}

std::size_t EventQueue::Count() const {
    Statement count(database_.get(), "SELECT count(*) FROM events");
    if (!count.ok() || sqlite3_step(count.get()) != SQLITE_ROW) Fail("cannot count events");
    return static_cast<std::size_t>(sqlite3_column_int64(count.get(), 0));
}

void EventQueue::CopyLogIntoFile() {
    // Passive: without taking the write lock.
    if (sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot copy the log into the file");
    }
}

void EventQueue::BeginRead() {
    Execute("BEGIN");
    // The transaction reads the file (and the log) from its first statement on.
    if (sqlite3_exec(database_.get(), "PRAGMA user_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Execute("ROLLBACK");
        Fail("cannot read the queue");
    }
}

void EventQueue::EndRead() { Execute("COMMIT"); }

void EventQueue::Checkpoint() {
    // Restart rather than truncate: the log is reused from its beginning instead of being cut and
    // grown again, which costs the file system more.
    if (sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot checkpoint");
    }
    // The first write to the restarted log writes its header and syncs it. That first write is
    // made here, on this connection's thread, rather than by the game's next event on the main
    // thread. (The file's user version, unused otherwise, counts these writes.)
    long long next = 0;
    {
        Statement version(database_.get(), "PRAGMA user_version");
        if (!version.ok() || sqlite3_step(version.get()) != SQLITE_ROW) Fail("cannot read the user version");
        next = (sqlite3_column_int64(version.get(), 0) + 1) % 0x7fffffff;
    }
    Execute(("PRAGMA user_version = " + std::to_string(next)).c_str());
}

}  // namespace Engine::Analytics
