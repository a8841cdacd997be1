#pragma once

#include "Engine/Platform/LogEntry.h"

namespace Engine {

// Receives every entry the log accepts. Write is called with the log's lock held, from whichever
// thread logged: it must not log itself and must not block for long.
class LogSink {
public:
    LogSink() = default;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual ~LogSink() = default;

    virtual void Write(const LogEntry& entry) = 0;
};

}  // namespace Engine
