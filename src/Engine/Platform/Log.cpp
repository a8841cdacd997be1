/*
 * Builds an entry from each message and hands it to the standard error sink and the added sinks,
 * one entry at a time. All settings and the sink list live in one shared state behind one mutex,
 * which every public function takes, so a change applies from the next entry on.
 */
#include "Engine/Platform/Log.h"

#include "Engine/Core/Object.h"
#include "Engine/Platform/LogSink.h"
#include "Engine/Platform/StderrLogSink.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

// The mutex guards all the other fields, and is held while the sinks write.
struct LogState {
    std::mutex mutex;
    StderrLogSink stderrSink;
    bool stderrEnabled = true;
    LogLevel minimumLevel = LogLevel::Info;
    std::vector<LogSink*> sinks;
};

// Never destroyed, so that static destructors and threads still running at exit can log.
LogState& State() {
    // Made on first use, so that constructors of other static objects can log too; the language
    // makes this initialisation thread-safe.
    static LogState* state = new LogState;
    return *state;
}

void WriteEntry(LogLevel level, std::string_view message, const Object* context) {
    // The entry is built before taking the lock: the context's text form may consult the type registry.
    LogEntry entry{level, std::string(message), context != nullptr ? TextForm(*context) : std::string()};
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The comparison relies on LogLevel listing its levels from least to most severe. With the
    // minimum at Info, a Debug entry skips stderr but still reaches the sinks below.
    if (state.stderrEnabled && level >= state.minimumLevel) {
        state.stderrSink.Write(entry);
    }
    for (LogSink* sink : state.sinks) {
        sink->Write(entry);
    }
}

}  // namespace

void Log::Debug(std::string_view message, const Object* context) { WriteEntry(LogLevel::Debug, message, context); }
void Log::Info(std::string_view message, const Object* context) { WriteEntry(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { WriteEntry(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { WriteEntry(LogLevel::Error, message, context); }

void Log::AddSink(LogSink& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (std::find(state.sinks.begin(), state.sinks.end(), &sink) == state.sinks.end()) {
        state.sinks.push_back(&sink);
    }
}

// Waits for an entry being written to finish, so once this returns the log no longer uses the sink
// and its owner may destroy it.
void Log::RemoveSink(LogSink& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, &sink);
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

bool Log::IsStderrEnabled() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.stderrEnabled;
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimumLevel = level;
}

LogLevel Log::MinimumLevel() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.minimumLevel;
}

}  // namespace Engine
