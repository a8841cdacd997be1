#pragma once

#include <string>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The lower-case name of a level as it appears in log lines: "debug", "info", "warning", "error".
const char* LogLevelName(LogLevel level);

// One message as the sinks receive it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    // Text form of the context object ("Name (Full.Type)"), empty when the message has none.
    std::string context;
};

}  // namespace Engine
