#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Platform/Analytics/EventProperties.h"

namespace Engine::Analytics {

// What one event carries.
struct EventFields {
    std::string_view name;
    // Milliseconds since the epoch.
    std::int64_t time = 0;
    std::string_view insertId;
    std::string_view deviceId;
    std::int64_t sessionId = -1;
    // Null for none.
    const EventProperties* properties = nullptr;
};

// Writes the event as the queue keeps it into `text`, replacing what it held
// and keeping its capacity, so that a reused string costs no allocation per
// event: one line of JSON, keys in sorted order ("device_id",
// "event_properties", "event_type", "insert_id", "session_id", "time"),
// strings as UTF-8 with invalid bytes replaced by U+FFFD.
void WriteEventText(std::string& text, const EventFields& event);

}  // namespace Engine::Analytics
