#pragma once

#include "Engine/Platform/LogSink.h"

#include <cstddef>
#include <mutex>
#include <string_view>
#include <vector>

namespace Engine {

// Keeps every entry it receives, for tests to inspect. Safe to read while another thread logs.
class CapturingLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;

    // A copy of the entries received so far, oldest first.
    std::vector<LogEntry> entries() const;
    void Clear();
    // Whether an entry of this level has a message containing the substring.
    bool Contains(LogLevel level, std::string_view substring) const;
    // The number of entries of this level.
    std::size_t Count(LogLevel level) const;

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace Engine
