#pragma once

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
#include <thread>

#include "Engine/Core/Subsystem.h"
#include "Engine/Platform/Analytics/ClientOptions.h"
#include "Engine/Platform/Analytics/EventProperties.h"

namespace Engine::Analytics {

class EventQueue;
class Uploader;
struct BatchReply;

// Reports events to the analytics service. Every logged event is first kept in a queue file in the
// data directory ("analytics.db"); the client's own thread uploads the queue in batches as JSON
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
// All calls are for the main thread. The upload thread touches nothing but the queue file and the
// network; it is stopped and joined when the client is destroyed (with the runtime), leaving an
// unfinished batch queued.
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
    // Where one drain of the queue goes, copied for the upload thread.
    struct Upload {
        std::string url;
        std::string shownUrl;
        std::string apiKey;
    };

    void Enqueue(std::string_view name, const EventProperties* properties);
    std::string NewInsertId();
    void Run();
    // Uploads until the queue is empty (nothing returned) or an answer asks to wait (how long).
    std::optional<std::chrono::milliseconds> Drain(const Upload& upload, Uploader& uploader);
    // The wait the reply asks for, at least `least` and at most maximumBackoff unless `least` is more.
    std::chrono::milliseconds RetryAfter(const BatchReply& reply, std::chrono::milliseconds least) const;
    bool UploadReady() const;

    ClientOptions options_;
    std::unique_ptr<EventQueue> queue_;
    std::unique_ptr<EventQueue> uploadQueue_;
    std::string deviceId_;
    std::int64_t sessionId_ = -1;
    bool initialized_ = false;
    bool trackingSessionEvents_ = false;
    // Whether the last push to the queue failed (warned once until one succeeds).
    bool pushFailing_ = false;
    std::mt19937_64 insertIdBits_;

    // The upload thread's own.
    std::size_t batchLimit_ = 1;
    std::chrono::milliseconds backoff_{0};
    bool requestRefused_ = false;

    // Shared with the upload thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::string serverUrl_;
    std::string shownUrl_;
    std::string apiKey_;
    bool pending_ = false;
    bool flushRequested_ = false;
    std::size_t loggedSinceUpload_ = 0;
    std::chrono::steady_clock::time_point pendingSince_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> loggingEnabled_ = false;
    std::thread worker_;
};

}  // namespace Engine::Analytics
