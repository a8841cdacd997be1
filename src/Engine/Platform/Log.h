#pragma once

#include "Engine/Platform/LogEntry.h"

#include <string_view>

namespace Engine {

class LogSink;
class Object;

// The engine's log. Messages are written exactly as given, so callers must never pass secrets
// (API keys, tokens) into a message. Every function may be called from any thread.
//
// Entries go to the standard error sink, when it is enabled and the entry is at or above the
// minimum level, and to every added sink regardless of the minimum level (so that tests see
// debug entries without making stderr noisy).
class Log {
public:
    Log() = delete;

    // The context object, when given, is shown in its text form ("Name (Full.Type)").
    static void Debug(std::string_view message, const Object* context = nullptr);
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);

    // Adds a sink that receives every entry. The log does not own it: remove it before destroying
    // it. Adding a sink twice has no effect.
    static void AddSink(LogSink& sink);
    // Removes a sink added before; does nothing for a sink that is not there.
    static void RemoveSink(LogSink& sink);

    // Switches the standard error sink on and off (on at start).
    static void SetStderrEnabled(bool enabled);
    static bool IsStderrEnabled();

    // The lowest level the standard error sink prints (Info at start). Added sinks see every level.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
};

}  // namespace Engine
