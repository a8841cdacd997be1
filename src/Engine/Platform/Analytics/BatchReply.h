#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Analytics {

struct UploadResult;

// What the analytics service's answer to one batch means for the events in it.
struct BatchReply {
    enum class Kind {
        // Every event was taken.
        Accepted,
        // The request was refused for the events at `invalidEvents` (indexes into the batch); the
        // others were not taken and may be sent again without them.
        RefusedEvents,
        // The batch is too large: smaller ones may pass.
        TooLarge,
        // The request as a whole was refused (a wrong or missing key, no access, a wrong URL):
        // sending again will not help until the set-up changes, and no event is at fault.
        RefusedRequest,
        // Too many requests: wait before the next one.
        Throttled,
        // The service failed, or no answer arrived: try again later.
        Failed,
    };

    Kind kind = Kind::Failed;
    std::vector<std::size_t> invalidEvents;
    std::optional<std::chrono::seconds> retryAfter;
    // The answer for messages: "HTTP 401", "HTTP 400: Invalid API key", or the transfer's error.
    std::string description;

    // Reads the answer to a batch of `batchSize` events. A 400 answer's JSON body names the events
    // it refuses under "events_with_invalid_fields" and "events_with_missing_fields" (field names
    // to lists of indexes); a 400 that names none is about the request as a whole.
    static BatchReply Of(const UploadResult& result, std::size_t batchSize);
};

}  // namespace Engine::Analytics
