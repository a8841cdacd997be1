// The browser's uploads: no thread, the page's timers and fetch requests on the main thread, one
// request at a time, through the game's own connection to the queue file.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/Analytics/UploadResult.h"

namespace Engine::Analytics {

namespace {

using Clock = std::chrono::steady_clock;

// The Retry-After header's delay in seconds, from the answer's header lines.
std::optional<std::chrono::seconds> RetryAfterOf(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    // The extra byte holds the terminating null, which also ends the scans through value below.
    std::string headers(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
    std::transform(headers.begin(), headers.end(), headers.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t name = headers.find("retry-after:");
    if (name == std::string::npos) return std::nullopt;
    const char* value = headers.c_str() + name + std::strlen("retry-after:");
    while (*value == ' ') ++value;
    long seconds = 0;
    int digits = 0;
    // Nine digits at most keep seconds within a 32-bit long (999999999 fits). "120" grows 1, 12,
    // 120; a date starts with a letter, leaves digits at 0 and counts as no delay.
    for (; std::isdigit(static_cast<unsigned char>(*value)) && digits < 9; ++value, ++digits) {
        seconds = seconds * 10 + (*value - '0');
    }
    if (digits == 0 || seconds <= 0) return std::nullopt;
    return std::chrono::seconds(seconds);
}

UploadResult ResultOf(emscripten_fetch_t* fetch) {
    UploadResult result;
    result.status = fetch->status;
    if (result.status == 0) {
        result.transportError = fetch->statusText[0] != '\0' ? fetch->statusText : "no answer";
        return result;
    }
    const std::size_t kept = std::min<std::size_t>(fetch->numBytes, UploadResult::MaximumBodySize);
    if (fetch->data != nullptr) result.body.assign(fetch->data, kept);
    result.retryAfter = RetryAfterOf(fetch);
    return result;
}

}  // namespace

// A drain runs as a chain of callbacks: a timer reaches Check, which takes an upload and hands the
// first step to Continue; Send starts the request and returns, and OnAnswer feeds the result back
// to Continue until a step is Drained or Wait. What a thread would keep on its stack (upload_,
// batch_) is therefore kept here between callbacks.
class Client::Uploads {
public:
    explicit Uploads(Client& client) : client_(client) {
        Live() = this;
        Schedule(std::chrono::milliseconds(0));
    }

    // Timers and an answer still on their way find no live uploads and do nothing.
    ~Uploads() {
        Live() = nullptr;
        if (fetch_ != nullptr) emscripten_fetch_close(fetch_);
    }

    void Wake() { Schedule(std::chrono::milliseconds(0)); }

private:
    static Uploads*& Live() {
        static Uploads* live = nullptr;
        return live;
    }

    // Timers are not cancelled, so only an earlier time starts another: with one due in 10 s, Wake
    // adds one due at once and the old one still fires, costing an extra Check. With one due
    // sooner than asked, nothing is added, as its Check looks again.
    void Schedule(std::chrono::milliseconds wait) {
        const Clock::time_point at = Clock::now() + wait;
        if (scheduled_ && *scheduled_ <= at) return;
        scheduled_ = at;
        // emscripten_async_call takes a negative delay to mean the next animation frame, hence the
        // floor of 0.
        emscripten_async_call(&Uploads::OnTimer, this, static_cast<int>(std::max<long long>(wait.count(), 0)));
    }

    static void OnTimer(void* uploads) {
        if (uploads != Live()) return;
        Uploads& self = *static_cast<Uploads*>(uploads);
        // A superseded timer may fire while a later time is still awaited; scheduled_ then stays.
        if (self.scheduled_ && *self.scheduled_ <= Clock::now()) self.scheduled_.reset();
        self.Check();
    }

    // Starts a drain when one is due, as the desktop's thread does when it wakes.
    void Check() {
        // While a request is out, OnAnswer carries the drain on; a second one would overwrite
        // batch_, whose bytes the request still reads.
        if (inFlight_ || client_.stopping_) return;
        const Clock::time_point now = Clock::now();
        if (retryAt_ && now < *retryAt_) {
            // The cast rounds down: with 1.5 ms left it gives 1, and the added millisecond makes
            // 2, past retryAt_ rather than short of it.
            Schedule(std::chrono::duration_cast<std::chrono::milliseconds>(*retryAt_ - now) +
                     std::chrono::milliseconds(1));
            return;
        }
        retryAt_.reset();
        std::optional<Clock::time_point> due;
        if (!client_.UploadDue(due)) {
            if (due) Schedule(std::chrono::duration_cast<std::chrono::milliseconds>(*due - now) + std::chrono::milliseconds(1));
            return;
        }
        upload_ = client_.TakeUpload();
        Continue(client_.NextBatch(*client_.queue_, upload_, batch_));
    }

    void Continue(const DrainStep& step) {
        switch (step.kind) {
            case DrainStep::Kind::SendBatch: Send(); break;
            case DrainStep::Kind::Drained: break;
            case DrainStep::Kind::Wait:
                client_.KeepPending();
                // retryAt_ holds Check back even when Wake brings a timer sooner.
                retryAt_ = Clock::now() + step.wait;
                Schedule(step.wait);
                break;
        }
    }

    void Send() {
        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "POST");
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        static const char* const headers[] = {"Content-Type", "application/json", nullptr};
        attributes.requestHeaders = headers;
        attributes.requestData = batch_.body.data();
        attributes.requestDataSize = batch_.body.size();
        attributes.timeoutMSecs = static_cast<unsigned long>(client_.options_.requestTimeout.count());
        attributes.userData = this;
        // onerror also fires for answers such as 429 or 500, so both go to one handler and
        // ResultOf judges by the status.
        attributes.onsuccess = &Uploads::OnAnswer;
        attributes.onerror = &Uploads::OnAnswer;
        inFlight_ = true;
        fetch_ = emscripten_fetch(&attributes, upload_.url.c_str());
    }

    static void OnAnswer(emscripten_fetch_t* fetch) {
        // Everything needed is copied out first: closing frees the fetch with its data.
        const UploadResult result = ResultOf(fetch);
        auto* uploads = static_cast<Uploads*>(fetch->userData);
        emscripten_fetch_close(fetch);
        if (uploads != Live()) return;
        // Cleared before Continue, which may send the next batch and set both again.
        uploads->fetch_ = nullptr;
        uploads->inFlight_ = false;
        uploads->Continue(uploads->client_.Answered(*uploads->client_.queue_, uploads->upload_, uploads->batch_, result));
    }

    Client& client_;
    Upload upload_;
    Batch batch_;
    emscripten_fetch_t* fetch_ = nullptr;
    bool inFlight_ = false;
    std::optional<Clock::time_point> scheduled_;
    std::optional<Clock::time_point> retryAt_;
};

// No second connection exists here to checkpoint the log, so the game's own does it.
EventQueue::Checkpoints Client::GameQueueCheckpoints() { return EventQueue::Checkpoints::Automatic; }

void Client::StartUploads() { uploads_.reset(new Uploads(*this)); }

void Client::UploadsDeleter::operator()(Uploads* uploads) const { delete uploads; }

void Client::WakeUploads() {
    if (uploads_) uploads_->Wake();
}

}  // namespace Engine::Analytics
