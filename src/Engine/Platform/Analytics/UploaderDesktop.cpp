/*
 * Sends each body as a POST through one curl handle that lives as long as the Uploader, which lets
 * curl reuse an open connection. Post sets its options anew, blocks in curl_easy_perform and turns
 * the outcome into an UploadResult; meanwhile curl calls KeepResponse with the answer's bytes and
 * CheckCancel to learn whether to stop. An HTTP error status is still an answer; a failed transfer
 * leaves status 0 and sets transportError.
 */
#include "Engine/Platform/Analytics/Uploader.h"

#include <curl/curl.h>
#include <algorithm>
#include <mutex>

namespace Engine::Analytics {

namespace {

// Keeps the start of the answer's body; the rest is read and dropped.
std::size_t KeepResponse(char* data, std::size_t size, std::size_t count, void* body) {
    auto& kept = *static_cast<std::string*>(body);
    const std::size_t bytes = size * count;
    // With 65000 bytes kept and 1000 more arriving, 536 are added; the inner min stops the
    // subtraction from wrapping.
    kept.append(data, std::min(bytes, UploadResult::MaximumBodySize - std::min(kept.size(), UploadResult::MaximumBodySize)));
    // A smaller count would make curl fail the transfer.
    return bytes;
}

// Nonzero aborts the transfer, and Post then reports it as unanswered.
int CheckCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

}  // namespace

Uploader::Uploader(std::chrono::milliseconds timeout, const std::atomic<bool>& cancel)
    : timeout_(timeout), cancel_(cancel) {
    static std::once_flag initialized;
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
}

Uploader::~Uploader() { curl_easy_cleanup(static_cast<CURL*>(curl_)); }

UploadResult Uploader::Post(const std::string& url, const std::string& body) {
    CURL* curl = static_cast<CURL*>(curl_);
    if (curl == nullptr) return {0, "cannot start a transfer", {}, std::nullopt};
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps only the pointer, so body must live until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    UploadResult result;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepResponse);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel_));
    const CURLcode code = curl_easy_perform(curl);
    // The handle outlives the list and must not keep a pointer to it.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);

    if (code != CURLE_OK) {
        result.transportError = curl_easy_strerror(code);
        result.body.clear();
        return result;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_off_t retryAfter = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0) {
        result.retryAfter = std::chrono::seconds(retryAfter);
    }
    return result;
}

}  // namespace Engine::Analytics
