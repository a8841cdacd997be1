#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace Engine::Analytics {

// What came of one upload.
struct UploadResult {
    // The HTTP status, 0 when no answer arrived.
    long status = 0;
    // Why no answer arrived (the transfer's error), empty when one did.
    std::string transportError;
    // The answer's body, cut at MaximumBodySize.
    std::string body;
    // The wait the answer asks for (its Retry-After header), when it names one.
    std::optional<std::chrono::seconds> retryAfter;

    static constexpr std::size_t MaximumBodySize = 64 * 1024;

    bool Accepted() const { return status >= 200 && status < 300; }
};

// Posts JSON bodies over HTTP or HTTPS, one request at a time, reusing its connection. Redirects are
// not followed (the body carries the key) and no other protocol is used. For one thread.
class Uploader {
public:
    // A transfer stops early, unanswered, once `cancel` reads true.
    Uploader(std::chrono::milliseconds timeout, const std::atomic<bool>& cancel);
    ~Uploader();
    Uploader(const Uploader&) = delete;
    Uploader& operator=(const Uploader&) = delete;

    UploadResult Post(const std::string& url, const std::string& body);

private:
    void* curl_ = nullptr;
    std::chrono::milliseconds timeout_;
    const std::atomic<bool>& cancel_;
};

}  // namespace Engine::Analytics
