/*
 * Maps a log level to fixed text; a value outside the enumeration gives "unknown" rather than
 * null.
 */
#include "Engine/Platform/LogEntry.h"

namespace Engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "unknown";
}

}  // namespace Engine
