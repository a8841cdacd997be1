#pragma once

#include <chrono>
#include <cstddef>

namespace Engine::Analytics {

// How the analytics client batches and retries its uploads. Tests shorten the waits.
struct ClientOptions {
    // The most events one request carries. A batch the service finds too large is halved; each
    // accepted batch doubles the size again, up to this.
    std::size_t batchSize = 30;
    // How long a new event may wait for others to fill its batch.
    std::chrono::milliseconds flushInterval{10'000};
    // The wait after a failed upload (a server error, no answer); it doubles with each further
    // failure up to maximumBackoff. A longer Retry-After of the answer is honoured up to
    // maximumBackoff.
    std::chrono::milliseconds initialBackoff{2'000};
    std::chrono::milliseconds maximumBackoff{300'000};
    // The least wait after the service asks for fewer requests (HTTP 429).
    std::chrono::milliseconds throttleBackoff{30'000};
    // The pause after the service refuses the request as a whole (a wrong key, no access): events
    // stay queued until the set-up is mended.
    std::chrono::milliseconds refusedBackoff{3'600'000};
    // The longest one request may take.
    std::chrono::milliseconds requestTimeout{30'000};
};

}  // namespace Engine::Analytics
