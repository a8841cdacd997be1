#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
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

// Reports events to the analytics service. Every logged event is first kept in a queue file in the
// data directory ("analytics.db"); the client's own thread uploads the queue in batches as JSON
// ({"api_key": ..., "events": [...]}) to the server URL, keeps what could not be sent and tries
// again with a growing back-off. Each event carries an "insert_id" made when it was logged, so a
// batch sent again after a lost answer can be recognised by the service. Without a key or a server
// URL nothing is sent and the events stay queued for a later run. The key is kept in memory only
// and never logged.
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

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const EventProperties& properties);

    // Uploads what is queued now instead of waiting for a full batch.
    void Flush();

private:
    enum class DrainOutcome { Drained, Failed, Stopped };

    void Enqueue(std::string_view name, const EventProperties* properties);
    std::string NewInsertId();
    void Run();
    DrainOutcome Drain(const std::string& url, const std::string& apiKey, Uploader& uploader);
    bool UploadReady() const;

    ClientOptions options_;
    std::unique_ptr<EventQueue> queue_;
    std::unique_ptr<EventQueue> uploadQueue_;
    std::string deviceId_;
    std::int64_t sessionId_ = -1;
    bool initialized_ = false;
    bool trackingSessionEvents_ = false;
    std::mt19937_64 insertIdBits_;

    // Shared with the upload thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::string serverUrl_;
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
