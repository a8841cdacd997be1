#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Analytics {

// One event waiting to be sent: its place in the queue and its JSON text.
struct QueuedEvent {
    std::int64_t id = 0;
    std::string body;
};

// Events waiting for upload, oldest first, in an SQLite file (created 0600). A push is written to
// the file when the call returns, so the process being killed right after it keeps the event. Each object is one connection for one thread
// at a time; two objects on the same file (the game and the uploader) may be used at once.
// Failures throw std::runtime_error naming the file.
class EventQueue {
public:
    // Whether this connection syncs the file to disk at checkpoints, or leaves that to another one.
    enum class Checkpoints { Automatic, Never };

    // Opens the file, creating it when it does not exist (its directory must exist).
    explicit EventQueue(std::filesystem::path file, Checkpoints checkpoints = Checkpoints::Automatic);
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    void Push(std::string_view body);
    // Up to `limit` of the oldest events.
    std::vector<QueuedEvent> Oldest(std::size_t limit) const;
    // Removes every event up to and including the one with this id.
    void RemoveThrough(std::int64_t id);
    // Removes the events with these ids, all or none.
    void Remove(const std::vector<std::int64_t>& ids);
    std::size_t Count() const;
    // Copies the log's commits into the file and syncs it, while other connections write on.
    void CopyLogIntoFile();
    // Copies the log's commits into the file, syncs it and has the log start again from its
    // beginning (cut back to the size limit), so that the log does not grow while nothing is
    // uploaded; then makes the new log's first write, which writes the log's header and syncs it.
    // Waits (up to the busy timeout) for other connections' writes to end. A connection that
    // writes between the restart and that first write makes the sync itself: the caller holds
    // such writes off if it must.
    void Checkpoint();
    // A read of the queue from BeginRead to EndRead: while it lasts, no connection restarts the
    // log (the log's next write appends to it), and a copy of the log into the file stops at
    // what the read sees.
    void BeginRead();
    void EndRead();

    const std::filesystem::path& path() const { return path_; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    // sqlite's busy handler: waits briefly, then longer, while another connection writes; gives
    // up after five seconds.
    static int WaitWhileBusy(void* queue, int attempt);
    void Execute(const char* sql) const;
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, DatabaseCloser> database_;
    // Push's statement, prepared once (finalized before the connection closes).
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> insert_;
    // When the current wait for another connection's write began.
    std::chrono::steady_clock::time_point busySince_;
};

}  // namespace Engine::Analytics
