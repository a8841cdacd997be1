#include "Engine/Platform/Analytics/Client.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Analytics/EventQueue.h"
#include "Engine/Platform/Analytics/Uploader.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Log.h"

namespace Engine::Analytics {

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t MillisecondsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool IsWebUrl(std::string_view url) {
    std::string scheme(url.substr(0, url.find("://")));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.find("://") != std::string_view::npos && (scheme == "http" || scheme == "https");
}

std::string JsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The name of a queued event, for messages.
std::string EventName(const std::string& body) {
    const nlohmann::json event = nlohmann::json::parse(body, nullptr, false);
    return event.is_object() && event.contains("event_type") && event["event_type"].is_string()
               ? event["event_type"].get<std::string>()
               : std::string("(unreadable)");
}

}  // namespace

Client& Client::Instance() { return Current().GetSubsystem<Client>(); }

Client::Client(Runtime& runtime) : Client(runtime.dataDirectory(), ClientOptions{}) {}

Client::Client(const std::filesystem::path& dataDirectory, ClientOptions options) : options_(options) {
    options_.batchSize = std::max<std::size_t>(options_.batchSize, 1);
    std::random_device random;
    std::seed_seq seed{random(), random(), random(), random()};
    insertIdBits_.seed(seed);
    try {
        queue_ = std::make_unique<EventQueue>(dataDirectory / QueueFileName);
        uploadQueue_ = std::make_unique<EventQueue>(dataDirectory / QueueFileName);
        pending_ = queue_->Count() > 0;
    } catch (const std::exception& error) {
        Log::Error(std::string("analytics: events cannot be kept, so none are sent: ") + error.what());
        queue_.reset();
        uploadQueue_.reset();
        return;
    }
    try {
        deviceId_ = Device::UniqueIdentifier(dataDirectory);
    } catch (const std::exception& error) {
        Log::Warning(std::string("analytics: events go without a device id: ") + error.what());
    }
    pendingSince_ = Clock::now();
    worker_ = std::thread([this] { Run(); });
}

Client::~Client() {
    if (initialized_ && trackingSessionEvents_) LogEvent(SessionEndEvent);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void Client::SetServerUrl(std::string url) {
    if (!url.empty() && !IsWebUrl(url)) {
        Log::Warning("analytics: the server URL must start with http:// or https://; nothing is sent");
        url.clear();
    }
    {
        std::lock_guard lock(mutex_);
        serverUrl_ = std::move(url);
    }
    wake_.notify_one();
}

void Client::SetLoggingEnabled(bool enabled) { loggingEnabled_ = enabled; }

void Client::SetTrackingSessionEvents(bool enabled) { trackingSessionEvents_ = enabled; }

void Client::Init(std::string apiKey) {
    const bool hasKey = !apiKey.empty();
    sessionId_ = MillisecondsSinceEpoch();
    initialized_ = true;
    {
        std::lock_guard lock(mutex_);
        apiKey_ = std::move(apiKey);
        flushRequested_ = true;
    }
    if (loggingEnabled_) {
        Log::Info(hasKey ? "analytics: session " + std::to_string(sessionId_) + " started"
                         : std::string("analytics: no API key is set; events are kept and not sent"));
    }
    if (trackingSessionEvents_) LogEvent(SessionStartEvent);
    wake_.notify_one();
}

void Client::LogEvent(std::string_view name) { Enqueue(name, nullptr); }

void Client::LogEvent(std::string_view name, const EventProperties& properties) { Enqueue(name, &properties); }

void Client::Flush() {
    {
        std::lock_guard lock(mutex_);
        flushRequested_ = true;
    }
    wake_.notify_one();
}

std::string Client::NewInsertId() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string id;
    id.reserve(32);
    for (int part = 0; part < 2; ++part) {
        std::uint64_t bits = insertIdBits_();
        for (int nibble = 0; nibble < 16; ++nibble, bits >>= 4) id += Digits[bits & 0xf];
    }
    return id;
}

void Client::Enqueue(std::string_view name, const EventProperties* properties) {
    if (!queue_) return;
    nlohmann::json event = {{"event_type", name},
                            {"time", MillisecondsSinceEpoch()},
                            {"insert_id", NewInsertId()},
                            {"device_id", deviceId_},
                            {"session_id", sessionId_},
                            {"event_properties", nlohmann::json::object()}};
    if (properties != nullptr) {
        for (const auto& property : *properties) {
            std::visit([&](const auto& v) { event["event_properties"][property.first] = v; }, property.second);
        }
    }
    try {
        queue_->Push(JsonText(event));
    } catch (const std::exception& error) {
        Log::Error("analytics: cannot keep the event \"" + std::string(name) + "\": " + error.what());
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (!pending_) pendingSince_ = Clock::now();
        pending_ = true;
        ++loggedSinceUpload_;
    }
    wake_.notify_one();
}

bool Client::UploadReady() const { return pending_ && !apiKey_.empty() && !serverUrl_.empty(); }

void Client::Run() {
    Uploader uploader(options_.requestTimeout, stopping_);
    std::chrono::milliseconds backoff = options_.initialBackoff;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!UploadReady()) {
            wake_.wait(lock);
            continue;
        }
        const Clock::time_point due = pendingSince_ + options_.flushInterval;
        if (!flushRequested_ && loggedSinceUpload_ < options_.batchSize && Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        pending_ = false;
        flushRequested_ = false;
        loggedSinceUpload_ = 0;
        const std::string url = serverUrl_;
        const std::string apiKey = apiKey_;
        lock.unlock();
        const DrainOutcome outcome = Drain(url, apiKey, uploader);
        lock.lock();
        if (outcome == DrainOutcome::Drained) {
            backoff = options_.initialBackoff;
        } else if (outcome == DrainOutcome::Failed) {
            pending_ = true;
            flushRequested_ = true;
            wake_.wait_for(lock, backoff, [this] { return stopping_.load(); });
            backoff = std::min(backoff * 2, options_.maximumBackoff);
        }
    }
}

Client::DrainOutcome Client::Drain(const std::string& url, const std::string& apiKey, Uploader& uploader) {
    std::size_t limit = options_.batchSize;
    while (!stopping_) {
        std::vector<QueuedEvent> batch;
        try {
            batch = uploadQueue_->Oldest(limit);
        } catch (const std::exception& error) {
            Log::Error(std::string("analytics: ") + error.what());
            return DrainOutcome::Failed;
        }
        if (batch.empty()) return DrainOutcome::Drained;

        std::string body = R"({"api_key":)" + JsonText(apiKey) + R"(,"events":[)";
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (i > 0) body += ',';
            body += batch[i].body;
        }
        body += "]}";
        const UploadResult result = uploader.Post(url, body);
        const std::string count = std::to_string(batch.size()) + (batch.size() == 1 ? " event" : " events");

        const bool refused = result.status == 400 || result.status == 413;
        if (refused && batch.size() > 1) {
            // Something in the batch is refused: smaller batches find it without holding back the rest.
            limit = batch.size() / 2;
            continue;
        }
        if (result.Accepted() || refused) {
            if (refused) {
                Log::Warning("analytics: " + url + " refused the event \"" + EventName(batch.front().body) +
                             "\" (HTTP " + std::to_string(result.status) + "); it is dropped");
            } else if (loggingEnabled_) {
                Log::Info("analytics: sent " + count + " to " + url);
            }
            try {
                uploadQueue_->RemoveThrough(batch.back().id);
            } catch (const std::exception& error) {
                Log::Error(std::string("analytics: ") + error.what());
                return DrainOutcome::Failed;
            }
            continue;
        }
        if (stopping_) return DrainOutcome::Stopped;
        if (loggingEnabled_) {
            const std::string reason =
                result.status != 0 ? "HTTP " + std::to_string(result.status) : result.transportError;
            Log::Warning("analytics: cannot send " + count + " to " + url + " (" + reason + "); they are kept");
        }
        return DrainOutcome::Failed;
    }
    return DrainOutcome::Stopped;
}

}  // namespace Engine::Analytics
