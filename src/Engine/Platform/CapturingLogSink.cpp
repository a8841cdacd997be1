/*
 * Stores log entries in memory and answers queries about them. Each method takes the same mutex,
 * so a reader never sees a half-finished append from another thread; a query scans the stored
 * entries in order under that lock.
 */
#include "Engine/Platform/CapturingLogSink.h"

#include <algorithm>

namespace Engine {

void CapturingLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CapturingLogSink::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view substring) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        // An empty substring is found in every message, so it tests for the level alone.
        return entry.level == level && entry.message.find(substring) != std::string::npos;
    });
}

std::size_t CapturingLogSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const LogEntry& entry) { return entry.level == level; }));
}

}  // namespace Engine
