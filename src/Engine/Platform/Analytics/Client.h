#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "Engine/Core/Subsystem.h"
#include "Engine/Platform/Analytics/ClientOptions.h"
#include "Engine/Platform/Analytics/EventProperties.h"
#include "Engine/Platform/Analytics/EventQueue.h"

namespace Engine::Analytics {

struct BatchReply;
struct UploadResult;

// Reports events to the analytics service. Every logged event is first kept in a queue file in the
// data directory ("analytics.db"); the queue is uploaded in batches as JSON
// ({"api_key": ..., "events": [...]}) to the server URL. Each event carries an "insert_id" made
// when it was logged, so a batch sent again after a lost answer can be recognised by the service.
// How the service's answers are handled:
// - 2xx: the batch leaves the queue.
// - 400 naming events (see BatchReply): those are dropped with a warning, the others sent again.
// - 400 about the request as a whole, 401, 403 and other refusals: every event is kept, one
//   warning is logged, and uploads pause for refusedBackoff.
// - 413: the batch is halved (a single event too large is dropped); accepted batches grow back.
// - 429: a wait of at least throttleBackoff, longer when Retry-After asks; 5xx or no answer: a
//   growing back-off, longer when Retry-After asks. Events are kept.
// Without a key or a server URL nothing is sent and the events stay queued for a later run. The
// key is kept in memory only and never logged; URLs are logged without user, password or query.
//
// All calls are for the main thread. On a desktop the client's own thread uploads; it touches
// nothing but the queue file and the network, and is stopped and joined when the client is destroyed
// (with the runtime), leaving an unfinished batch queued. In a browser, which has no thread to
// spare, the page's timers and fetch requests upload on the main thread by the same rules.
class Client final : public Subsystem {
public:
    // The events of automatic session tracking.
    static constexpr const char* SessionStartEvent = "$session_start";
    static constexpr const char* SessionEndEvent = "$session_end";
    static constexpr const char* QueueFileName = "analytics.db";

    // The current runtime's client, made on first use in its data directory.
    static Client& Instance();

    explicit Client(Runtime& runtime);
    Client(const std::filesystem::path& dataDirectory, ClientOptions options);
    ~Client() override;

    // Where batches go: an http or https URL; anything else is refused with a warning.
    void SetServerUrl(std::string url);
    // Logs each upload and each failure (never the key or the events' contents).
    void SetLoggingEnabled(bool enabled);
    // Logs SessionStartEvent at Init and SessionEndEvent when the client ends.
    void SetTrackingSessionEvents(bool enabled);
    // Starts the session (its id is the time of Init in milliseconds) and starts uploading with
    // this key; an empty key keeps every event queued.
    void Init(std::string apiKey);
    bool IsInitialized() const { return initialized_; }
    // The device id the events carry (Device::UniqueIdentifier), empty when it could not be had.
    const std::string& deviceId() const { return deviceId_; }

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const EventProperties& properties);

    // Uploads what is queued now instead of waiting for a full batch.
    void Flush();

private:
    // Where one drain of the queue goes, copied for the uploads.
    struct Upload {
        std::string url;
        std::string shownUrl;
        std::string apiKey;
    };
    // One batch of the queue on its way: its events and the request's body.
    struct Batch {
        std::vector<QueuedEvent> events;
        std::string body;
    };
    // What a drain of the queue does after a step: send the batch it holds, stop because the queue
    // is empty, or stop and try again after `wait`.
    struct DrainStep {
        enum class Kind { SendBatch, Drained, Wait };
        Kind kind = Kind::Drained;
        std::chrono::milliseconds wait{0};
    };
    // The platform's uploads (ClientDesktop.cpp, ClientBrowser.cpp): made once the queue is open,
    // woken after every change that may start an upload, destroyed with the client.
    class Uploads;
    struct UploadsDeleter {
        void operator()(Uploads* uploads) const;
    };

    // Logged events between two checkpoints of the queue's log by the uploads' connection.
    static constexpr std::size_t kCheckpointEvents = 64;

    void Enqueue(std::string_view name, const EventProperties* properties);
    std::array<char, 32> NewInsertId();
    // Whether the event just logged can end the uploads' wait (under mutex_): the queue became
    // pending for an upload, a batch filled up, or the log is due for a checkpoint. Any other event
    // changes nothing the uploads wait for, so they are not woken for it.
    bool LoggedEventEndsWait(bool wasPending) const;
    // Starts the uploads once the queue is open; throws when they cannot keep events.
    void StartUploads();
    void WakeUploads();
    // How the game's own connection to the queue file treats checkpoints: on a desktop the upload
    // thread's connection makes them.
    static EventQueue::Checkpoints GameQueueCheckpoints();
    // Whether an upload is due now (under mutex_): a full batch, a flush asked for, or the oldest
    // event waiting for flushInterval; otherwise `due` tells when it will be, if it will.
    bool UploadDue(std::optional<std::chrono::steady_clock::time_point>& due) const;
    // Takes the queue's pending work for an upload (under mutex_).
    Upload TakeUpload();
    // Keeps the queue's work pending after a drain that must wait (under mutex_).
    void KeepPending();
    // The next batch of `queue` for `upload` (SendBatch), Drained, or a wait after a queue error.
    DrainStep NextBatch(EventQueue& queue, const Upload& upload, Batch& batch);
    // What the answer to `batch` leads to: SendBatch for the next one, Drained, or a wait.
    DrainStep Answered(EventQueue& queue, const Upload& upload, Batch& batch, const UploadResult& result);
    // The wait the reply asks for, at least `least` and at most maximumBackoff unless `least` is more.
    std::chrono::milliseconds RetryAfter(const BatchReply& reply, std::chrono::milliseconds least) const;
    bool UploadReady() const;

    ClientOptions options_;
    std::filesystem::path queuePath_;
    std::unique_ptr<EventQueue> queue_;
    std::string deviceId_;
    std::int64_t sessionId_ = -1;
    bool initialized_ = false;
    bool trackingSessionEvents_ = false;
    // Whether the last push to the queue failed (warned once until one succeeds).
    bool pushFailing_ = false;
    std::mt19937_64 insertIdBits_;
    // The text of the event being logged, kept for its capacity.
    std::string eventText_;

    // The uploads' own.
    std::size_t batchLimit_ = 1;
    std::chrono::milliseconds backoff_{0};
    bool requestRefused_ = false;

    // Held by the game's pushes and by the uploads while they restart the queue's log, so that the
    // restarted log's first write, which syncs the log's header, is always the uploads' own.
    std::mutex logRestart_;

    // Shared with the uploads, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::string serverUrl_;
    std::string shownUrl_;
    std::string apiKey_;
    bool pending_ = false;
    bool flushRequested_ = false;
    std::size_t loggedSinceUpload_ = 0;
    // Events pushed by the game's connection since the upload connection last checkpointed.
    std::size_t loggedSinceCheckpoint_ = 0;
    std::chrono::steady_clock::time_point pendingSince_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> loggingEnabled_ = false;
    std::unique_ptr<Uploads, UploadsDeleter> uploads_;
};

}  // namespace Engine::Analytics
