#pragma once

#include "Engine/Platform/LogSink.h"

#include <string>

namespace Engine {

// Writes one line per entry to standard error: "warning: message [Name (Full.Type)]",
// the bracketed context only when the entry has one.
class StderrLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;

    // The line Write prints for an entry, without the trailing newline.
    static std::string FormatLine(const LogEntry& entry);
};

}  // namespace Engine
