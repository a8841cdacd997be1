/*
 * Stores logged events in the queue file and decides when they are sent and what each answer means
 * for them. Enqueue writes an event's text, pushes it and marks the queue pending; UploadDue then
 * says whether a drain may start, and TakeUpload claims the work. Within a drain, NextBatch builds
 * a request and Answered turns its result into the next step, until a step says Drained or Wait.
 * The pending state, key and URL are shared under mutex_, while batchLimit_, backoff_ and
 * requestRefused_ are used without it once uploads have started.
 */
#include "Engine/Platform/Analytics/Client.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Analytics/BatchReply.h"
#include "Engine/Platform/Analytics/EventQueue.h"
#include "Engine/Platform/Analytics/EventText.h"
#include "Engine/Platform/Analytics/UploadResult.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Log.h"

namespace Engine::Analytics {

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock time, for event times and the session id. Upload deadlines use the steady Clock
// instead, so setting the system time does not move them.
std::int64_t MillisecondsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool IsWebUrl(std::string_view url) {
    std::string scheme(url.substr(0, url.find("://")));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.find("://") != std::string_view::npos && (scheme == "http" || scheme == "https");
}

// The URL as it may be logged: without user, password, query or fragment.
std::string RedactedUrl(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return "(an unreadable URL)";
    const std::size_t authorityStart = schemeEnd + 3;
    // The authority ends at the first '/', '?' or '#', or at the end of the URL. An '@' further
    // on, in the path, is therefore not taken for the end of a password.
    const std::size_t pathStart = std::min(url.find_first_of("/?#", authorityStart), url.size());
    std::string_view authority = url.substr(authorityStart, pathStart - authorityStart);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view path = url.substr(pathStart);
    path = path.substr(0, path.find_first_of("?#"));
    return std::string(url.substr(0, authorityStart)) + std::string(authority) + std::string(path);
}

// The text with every occurrence of `secret` masked.
std::string Masked(std::string text, const std::string& secret) {
    // An empty secret is found at every position, so the loop below would insert masks without
    // end.
    if (secret.empty()) return text;
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
        text.replace(at, secret.size(), "***");
    }
    return text;
}

// Serialises on one line and replaces invalid UTF-8, which the default handler would answer with
// an exception.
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

// The runtime's data directory; empty, with a warning, when there is none to keep events in.
std::filesystem::path QueueDirectory(Runtime& runtime) {
    try {
        return runtime.dataDirectory();
    } catch (const std::exception& error) {
        Log::Warning(std::string("analytics: events cannot be kept, so none are sent: ") + error.what());
        return {};
    }
}

}  // namespace

Client& Client::Instance() { return Current().GetSubsystem<Client>(); }

// Without a data directory the path is empty, and the constructor below returns before it opens a
// queue.
Client::Client(Runtime& runtime) : Client(QueueDirectory(runtime), ClientOptions{}) {}

Client::Client(const std::filesystem::path& dataDirectory, ClientOptions options) : options_(options) {
    // A size of 0 would make NextBatch ask for no events and UploadDue see a full batch all the
    // time.
    options_.batchSize = std::max<std::size_t>(options_.batchSize, 1);
    batchLimit_ = options_.batchSize;
    backoff_ = options_.initialBackoff;
    // Four random values seed the generator, as a single 32-bit seed would leave far fewer
    // distinct sequences and make equal insert ids in two runs more likely.
    std::random_device random;
    std::seed_seq seed{random(), random(), random(), random()};
    insertIdBits_.seed(seed);
    if (dataDirectory.empty()) return;
    // The device id has a try block of its own: failing to get one leaves deviceId_ empty but
    // still lets the queue open.
    try {
        deviceId_ = Device::UniqueIdentifier(dataDirectory);
    } catch (const std::exception& error) {
        Log::Warning(std::string("analytics: events go without a device id: ") + error.what());
    }
    queuePath_ = dataDirectory / QueueFileName;
    try {
        queue_ = std::make_unique<EventQueue>(queuePath_, GameQueueCheckpoints());
        // Events left by an earlier run count as pending from now on. This is set before
        // StartUploads, because afterwards the uploads may read it from another thread.
        pending_ = queue_->Count() > 0;
        pendingSince_ = Clock::now();
        StartUploads();
    } catch (const std::exception& error) {
        Log::Warning(std::string("analytics: events cannot be kept, so none are sent: ") + error.what());
        // Uploads go before the queue. A null queue_ then makes Enqueue return at once, so logging
        // stays a harmless call.
        uploads_.reset();
        queue_.reset();
    }
}

Client::~Client() {
    // The end event is pushed while the queue and the uploads still exist, so it is at least
    // stored for a later run.
    if (initialized_ && trackingSessionEvents_) LogEvent(SessionEndEvent);
    {
        // stopping_ is atomic because Answered reads it without the lock. Setting it under mutex_
        // also keeps the change from falling between a waiter's test under the lock and its sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    uploads_.reset();
}

void Client::SetServerUrl(std::string url) {
    // An empty URL is accepted without a warning and turns sending off, because UploadReady
    // requires a URL.
    if (!url.empty() && !IsWebUrl(url)) {
        Log::Warning("analytics: the server URL must start with http:// or https://; nothing is sent");
        url.clear();
    }
    {
        std::lock_guard lock(mutex_);
        shownUrl_ = RedactedUrl(url);
        serverUrl_ = std::move(url);
    }
    WakeUploads();
}

void Client::SetLoggingEnabled(bool enabled) { loggingEnabled_ = enabled; }

// Must be set before Init for the start event to be logged; the destructor reads it again for the
// end event.
void Client::SetTrackingSessionEvents(bool enabled) { trackingSessionEvents_ = enabled; }

void Client::Init(std::string apiKey) {
    // Noted now because apiKey is moved from below.
    const bool hasKey = !apiKey.empty();
    // Set before the start event is logged, so that event already carries the new id. Events
    // logged before Init carry -1.
    sessionId_ = MillisecondsSinceEpoch();
    initialized_ = true;
    {
        std::lock_guard lock(mutex_);
        apiKey_ = std::move(apiKey);
        // Events already queued go out without waiting for a full batch or for flushInterval.
        flushRequested_ = true;
    }
    if (loggingEnabled_) {
        Log::Info(hasKey ? "analytics: session " + std::to_string(sessionId_) + " started"
                         : std::string("analytics: no API key is set; events are kept and not sent"));
    }
    if (trackingSessionEvents_) LogEvent(SessionStartEvent);
    // Needed even after the start event: if the queue was already pending, LoggedEventEndsWait may
    // see no reason to wake the uploads.
    WakeUploads();
}

void Client::LogEvent(std::string_view name) { Enqueue(name, nullptr); }

void Client::LogEvent(std::string_view name, const EventProperties& properties) { Enqueue(name, &properties); }

void Client::Flush() {
    {
        std::lock_guard lock(mutex_);
        flushRequested_ = true;
    }
    WakeUploads();
}

// Makes 32 hexadecimal digits from two 64-bit numbers, lowest four bits first: a number ending in
// 0x1f starts with "f1". The array has no terminating zero, so its size must be passed along with
// it.
std::array<char, 32> Client::NewInsertId() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::array<char, 32> id;
    std::size_t at = 0;
    for (int part = 0; part < 2; ++part) {
        std::uint64_t bits = insertIdBits_();
        for (int nibble = 0; nibble < 16; ++nibble, bits >>= 4) id[at++] = Digits[bits & 0xf];
    }
    return id;
}

void Client::Enqueue(std::string_view name, const EventProperties* properties) {
    if (!queue_) return;
    const std::array<char, 32> insertId = NewInsertId();
    WriteEventText(eventText_, {.name = name,
                                .time = MillisecondsSinceEpoch(),
                                .insertId = std::string_view(insertId.data(), insertId.size()),
                                .deviceId = deviceId_,
                                .sessionId = sessionId_,
                                .properties = properties});
    try {
        // logRestart_ is released at the end of the try block, before mutex_ is taken, so the two
        // are not held together here.
        std::lock_guard hold(logRestart_);
        queue_->Push(eventText_);
    } catch (const std::exception& error) {
        if (!pushFailing_) {
            Log::Warning(std::string("analytics: events cannot be kept and are dropped until the queue can be written "
                                     "again: ") + error.what());
        }
        pushFailing_ = true;
        return;
    }
    pushFailing_ = false;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        // Read before pending_ is set, since LoggedEventEndsWait must know whether this event
        // began the wait. pendingSince_ likewise moves only for the first pending event, so later
        // ones do not postpone the upload.
        const bool wasPending = pending_;
        if (!pending_) pendingSince_ = Clock::now();
        pending_ = true;
        ++loggedSinceUpload_;
        ++loggedSinceCheckpoint_;
        wake = LoggedEventEndsWait(wasPending);
    }
    if (wake) WakeUploads();
}

bool Client::LoggedEventEndsWait(bool wasPending) const {
    // Checked before UploadReady, because the log needs its checkpoint even when no key or URL
    // allows sending.
    if (loggedSinceCheckpoint_ >= kCheckpointEvents) return true;
    // With a batchSize of 10 and an idle queue, the first event wakes the uploads so that they can
    // time flushInterval, events 2 to 9 do not, and the tenth does.
    return UploadReady() && (!wasPending || loggedSinceUpload_ >= options_.batchSize);
}

bool Client::UploadReady() const { return pending_ && !apiKey_.empty() && !serverUrl_.empty(); }

bool Client::UploadDue(std::optional<Clock::time_point>& due) const {
    // An empty `due` together with false means that no deadline exists: only a key, a URL or a new
    // event can change the answer.
    due.reset();
    if (!UploadReady()) return false;
    const Clock::time_point batchDue = pendingSince_ + options_.flushInterval;
    if (flushRequested_ || loggedSinceUpload_ >= options_.batchSize || Clock::now() >= batchDue) return true;
    due = batchDue;
    return false;
}

Client::Upload Client::TakeUpload() {
    // Cleared before the queue is read, so an event logged during the drain sets pending_ again
    // and is not overlooked.
    pending_ = false;
    flushRequested_ = false;
    loggedSinceUpload_ = 0;
    return Upload{serverUrl_, shownUrl_, apiKey_};
}

void Client::KeepPending() {
    pending_ = true;
    // Makes the work due as soon as the wait is over, since TakeUpload has already reset the count
    // of logged events.
    flushRequested_ = true;
}

std::chrono::milliseconds Client::RetryAfter(const BatchReply& reply, std::chrono::milliseconds least) const {
    // The service's wish is capped first and the minimum applied last. With a maximum of 60 s and
    // a `least` of 10 s, a request for 300 s gives 60 s, one for 5 s gives 10 s.
    const std::chrono::milliseconds asked = std::min<std::chrono::milliseconds>(
        reply.retryAfter.value_or(std::chrono::seconds(0)), options_.maximumBackoff);
    return std::max(least, asked);
}

Client::DrainStep Client::NextBatch(EventQueue& queue, const Upload& upload, Batch& batch) {
    try {
        batch.events = queue.Oldest(batchLimit_);
    } catch (const std::exception& error) {
        Log::Error(std::string("analytics: ") + error.what());
        return {DrainStep::Kind::Wait, backoff_};
    }
    if (batch.events.empty()) return {DrainStep::Kind::Drained};
    // The key is escaped as a JSON string, while the event bodies are inserted as they are, being
    // JSON text already.
    batch.body = R"({"api_key":)" + JsonText(upload.apiKey) + R"(,"events":[)";
    for (std::size_t i = 0; i < batch.events.size(); ++i) {
        if (i > 0) batch.body += ',';
        batch.body += batch.events[i].body;
    }
    batch.body += "]}";
    return {DrainStep::Kind::SendBatch};
}

Client::DrainStep Client::Answered(EventQueue& queue, const Upload& upload, Batch& batch,
                                   const UploadResult& result) {
    const std::vector<QueuedEvent>& events = batch.events;
    const BatchReply reply = BatchReply::Of(result, events.size());
    const std::string count = std::to_string(events.size()) + (events.size() == 1 ? " event" : " events");
    // The description may quote the service's own words, which could repeat the key, so it is
    // masked before any message uses it.
    const std::string answer = Masked(reply.description, upload.apiKey);
    const auto wait = [](std::chrono::milliseconds time) { return DrainStep{DrainStep::Kind::Wait, time}; };
    // If removing events from the queue throws, they may be sent again after the wait, with the
    // insert_id they already carry.
    try {
        switch (reply.kind) {
            case BatchReply::Kind::Accepted:
                // Relies on a batch that is not empty, which NextBatch ensures by returning
                // SendBatch only when it has events.
                queue.RemoveThrough(events.back().id);
                if (loggingEnabled_) Log::Info("analytics: sent " + count + " to " + upload.shownUrl);
                // Growth is gradual after a 413: with a batchSize of 10, a limit of 2 goes to 4, 8
                // and then 10.
                batchLimit_ = std::min(batchLimit_ * 2, options_.batchSize);
                backoff_ = options_.initialBackoff;
                requestRefused_ = false;
                break;
            case BatchReply::Kind::RefusedEvents: {
                std::vector<std::int64_t> ids;
                std::string names;
                for (const std::size_t index : reply.invalidEvents) {
                    // The index fits because BatchReply::Of was given events.size() and drops
                    // anything beyond it.
                    ids.push_back(events[index].id);
                    names += (names.empty() ? "\"" : ", \"") + EventName(events[index].body) + '"';
                }
                queue.Remove(ids);
                Log::Warning("analytics: " + upload.shownUrl + " refused " + std::to_string(ids.size()) +
                             (ids.size() == 1 ? " event" : " events") + " as invalid (" + names + ", " + answer +
                             "); they are dropped and the others are sent again");
                break;
            }
            case BatchReply::Kind::TooLarge:
                if (events.size() > 1) {
                    // Halves the number actually sent, not the limit: with a limit of 100 and 7
                    // events, half the limit would send the same 7 again, while this tries 3.
                    batchLimit_ = events.size() / 2;
                    break;
                }
                queue.Remove({events.front().id});
                Log::Warning("analytics: " + upload.shownUrl + " refused the event \"" + EventName(events.front().body) +
                             "\" as too large (" + answer + "); it is dropped");
                break;
            case BatchReply::Kind::RefusedRequest:
                // Warns once per run of refusals; the flag is cleared by the next accepted batch.
                if (!requestRefused_) {
                    Log::Warning("analytics: " + upload.shownUrl + " refused the upload (" + answer +
                                 "); every event is kept and uploads pause for " +
                                 std::to_string(options_.refusedBackoff.count() / 1000) + " s");
                    requestRefused_ = true;
                }
                return wait(options_.refusedBackoff);
            case BatchReply::Kind::Throttled:
                if (loggingEnabled_) {
                    Log::Warning("analytics: " + upload.shownUrl + " asks for fewer requests (" + answer + "); " +
                                 count + " are kept");
                }
                return wait(RetryAfter(reply, options_.throttleBackoff));
            case BatchReply::Kind::Failed: {
                // Ends the drain without a wait or a message when the client is closing; nothing
                // was removed, so the events stay in the queue.
                if (stopping_) return {DrainStep::Kind::Drained};
                if (loggingEnabled_) {
                    Log::Warning("analytics: cannot send " + count + " to " + upload.shownUrl + " (" + answer +
                                 "); they are kept");
                }
                // The wait uses the back-off as it stands before doubling: starting from 1 s,
                // failures wait 1, 2, 4 s and so on up to the maximum.
                const std::chrono::milliseconds retryIn = RetryAfter(reply, backoff_);
                backoff_ = std::min(backoff_ * 2, options_.maximumBackoff);
                return wait(retryIn);
            }
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("analytics: ") + error.what());
        return wait(backoff_);
    }
    if (stopping_) return {DrainStep::Kind::Drained};
    // Reads the queue afresh, so events that survived a refusal or a halved batch come round again
    // as the oldest.
    return NextBatch(queue, upload, batch);
}

}  // namespace Engine::Analytics
