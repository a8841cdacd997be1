#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "Engine/Platform/Analytics/UploadResult.h"

namespace Engine::Analytics {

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
