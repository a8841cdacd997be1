#pragma once

#include <chrono>
#include <cstddef>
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

}  // namespace Engine::Analytics
