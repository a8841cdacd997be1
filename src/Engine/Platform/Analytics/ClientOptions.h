#pragma once

#include <chrono>
#include <cstddef>

namespace Engine::Analytics {

// How the analytics client batches and retries its uploads.
struct ClientOptions {
    // The most events one request carries.
    std::size_t batchSize = 30;
    // How long a new event may wait for others to fill its batch.
    std::chrono::milliseconds flushInterval{10'000};
    // The wait after a failed upload; it doubles with each further failure up to maximumBackoff.
    std::chrono::milliseconds initialBackoff{2'000};
    std::chrono::milliseconds maximumBackoff{300'000};
    // The longest one request may take.
    std::chrono::milliseconds requestTimeout{30'000};
};

}  // namespace Engine::Analytics
