// The stored data on the main thread: reading a stored setting (done on every ball launch) against
// the prepared SQLite query each read used to run, and logging an analytics event (done at every
// level start and end) with the syncs it costs the main thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/ScopedLogCapture.h"
#include "Engine/Platform/StoredSettings.h"
#include "support/AllocationCounter.h"
#include "support/SyncCounter.h"

namespace {

// A fresh directory for one benchmark, removed at its end.
class BenchDirectory {
public:
    BenchDirectory() : path_(std::filesystem::temp_directory_path() / ("elastica-platform-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchDirectory() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_StoredSettingsGetInt(benchmark::State& state) {
    BenchDirectory directory;
    Engine::StoredSettings settings(directory.path() / "settings.db");
    settings.SetInt("VibrationEnabled", 1);
    int sum = 0;
    AllocationCounter::CountPerIteration(state, "allocs_per_read",
                                         [&] { benchmark::DoNotOptimize(sum += settings.GetInt("VibrationEnabled", 1)); });
}
BENCHMARK(BM_StoredSettingsGetInt);

// The peer: one step of a prepared statement per read, as reads went to the file before.
void BM_PreparedSqliteRead(benchmark::State& state) {
    BenchDirectory directory;
    {
        Engine::StoredSettings settings(directory.path() / "settings.db");
        settings.SetInt("VibrationEnabled", 1);
    }
    sqlite3* database = nullptr;
    sqlite3_open((directory.path() / "settings.db").c_str(), &database);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v3(database, "SELECT value FROM settings WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &select,
                       nullptr);
    int sum = 0;
    AllocationCounter::CountPerIteration(state, "allocs_per_read", [&] {
        sqlite3_bind_text(select, 1, "VibrationEnabled", -1, SQLITE_STATIC);
        if (sqlite3_step(select) == SQLITE_ROW) sum += sqlite3_column_int(select, 0);
        sqlite3_reset(select);
        benchmark::DoNotOptimize(sum);
    });
    sqlite3_finalize(select);
    sqlite3_close(database);
}
BENCHMARK(BM_PreparedSqliteRead);

void BM_AnalyticsLogEvent(benchmark::State& state) {
    BenchDirectory directory;
    Engine::ScopedLogCapture quiet;
    Engine::Analytics::Client client(directory.path(), {});
    const std::uint64_t syncsBefore = SyncCounter::MainThreadSyncs();
    for (auto _ : state) client.LogEvent("level_started", {{"level_id", 4}});
    state.counters["main_thread_syncs_per_event"] =
        static_cast<double>(SyncCounter::MainThreadSyncs() - syncsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnalyticsLogEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
