#include "Engine/Platform/StderrLogSink.h"

#include <cstdio>

namespace Engine {

std::string StderrLogSink::FormatLine(const LogEntry& entry) {
    std::string line = LogLevelName(entry.level);
    line += ": ";
    line += entry.message;
    if (!entry.context.empty()) {
        line += " [";
        line += entry.context;
        line += ']';
    }
    return line;
}

void StderrLogSink::Write(const LogEntry& entry) {
    std::string line = FormatLine(entry);
    line += '\n';
    // One fwrite per line so that lines from different processes sharing stderr do not interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace Engine
