/*
 * Checks the path of a log message to stderr and to added sinks. A sink or a scoped capture is
 * installed, messages are logged through the static functions, and the recorded entries or the
 * captured stderr text are compared. The sinks, the minimum level and the stderr switch are shared
 * by the whole process, so each test that changes them puts them back before it ends.
 */
#include "Engine/Platform/Log.h"

#include "Engine/Core/EngineObject.h"
#include "Engine/Platform/CapturingLogSink.h"
#include "Engine/Platform/ScopedLogCapture.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

class LoggedThing : public EngineObject {};

}  // namespace
}  // namespace Engine

// The name registered here is the one that appears in parentheses in the context of a message.
ENGINE_REGISTER_TYPE(Engine::LoggedThing, "EngineTests.LoggedThing").Base<Engine::EngineObject>();

namespace Engine {
namespace {

TEST(LogTest, CaptureRecordsLevelMessageAndContext) {
    LoggedThing thing;
    thing.SetName("Cannon");
    // The context is built from the object's name and its registered type name; messages logged
    // without an object have an empty one.
    const std::string context = "Cannon (EngineTests.LoggedThing)";
    ScopedLogCapture capture;

    Log::Debug("debug text");
    Log::Info("info text", &thing);
    Log::Warning("warning text");
    Log::Error("error text", &thing);

    const std::vector<LogEntry> entries = capture.sink().entries();
    ASSERT_EQ(entries.size(), 4u);
    const LogEntry expected[] = {{LogLevel::Debug, "debug text", ""},
                                 {LogLevel::Info, "info text", context},
                                 {LogLevel::Warning, "warning text", ""},
                                 {LogLevel::Error, "error text", context}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].level, expected[i].level) << i;
        EXPECT_EQ(entries[i].message, expected[i].message) << i;
        EXPECT_EQ(entries[i].context, expected[i].context) << i;
    }
    // The text may match anywhere in the message: "ning te" sits in the middle of "warning text".
    EXPECT_TRUE(capture.sink().Contains(LogLevel::Warning, "ning te"));
    // Level and text must match in the same entry. The word does occur, but only at Warning level.
    EXPECT_FALSE(capture.sink().Contains(LogLevel::Error, "warning"));
    EXPECT_EQ(capture.sink().Count(LogLevel::Info), 1u);

    capture.sink().Clear();
    EXPECT_TRUE(capture.sink().entries().empty());
}

TEST(LogTest, ScopedCaptureSilencesStderrAndRestoresItAfter) {
    LoggedThing thing;
    thing.SetName("Bin");
    ASSERT_TRUE(Log::IsStderrEnabled());

    // Starts before the scope so that anything the scoped capture let through would show up in the
    // comparison below.
    testing::internal::CaptureStderr();
    {
        ScopedLogCapture capture;
        Log::Error("captured only");
        EXPECT_EQ(capture.sink().Count(LogLevel::Error), 1u);
    }
    Log::Warning("printed", &thing);
    Log::Error("printed too");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: printed [Bin (EngineTests.LoggedThing)]\nerror: printed too\n");
    EXPECT_TRUE(Log::IsStderrEnabled());

    // A capture inside a silenced stretch leaves stderr silenced.
    Log::SetStderrEnabled(false);
    { ScopedLogCapture capture; }
    EXPECT_FALSE(Log::IsStderrEnabled());
    Log::SetStderrEnabled(true);
}

TEST(LogTest, MinimumLevelFiltersStderrButNotAddedSinks) {
    CapturingLogSink sink;
    Log::AddSink(sink);
    // The filtering below is worked out from this default: Debug falls under Info and is not
    // printed.
    ASSERT_EQ(Log::MinimumLevel(), LogLevel::Info);

    testing::internal::CaptureStderr();
    Log::Debug("below the default");
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("below warning");
    Log::Warning("at warning");
    Log::SetMinimumLevel(LogLevel::Info);
    const std::string printed = testing::internal::GetCapturedStderr();
    // The sink is a local that the log writes into, so it has to be removed before it goes out of
    // scope.
    Log::RemoveSink(sink);
    Log::Info("after removal");

    EXPECT_EQ(printed, "warning: at warning\n");
    // Debug, Info and Warning all arrived although stderr printed only the last; the message after
    // the removal did not.
    EXPECT_EQ(sink.entries().size(), 3u);
    EXPECT_TRUE(sink.Contains(LogLevel::Debug, "below the default"));
    EXPECT_FALSE(sink.Contains(LogLevel::Info, "after removal"));
}

TEST(LogTest, ManyThreadsCanLogAtOnce) {
    ScopedLogCapture capture;
    constexpr int Threads = 4;
    constexpr int MessagesPerThread = 500;

    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < MessagesPerThread; ++i) {
                Log::Info("from a worker");
            }
        });
    }
    for (int read = 0; read < 100; ++read) {
        // The result does not matter. The call makes reading overlap with writing, so that missing
        // locking has a chance to show.
        capture.sink().Contains(LogLevel::Info, "worker");  // reads while the workers write
    }
    // The count below is exact only once all workers have finished: 4 threads times 500 messages
    // make 2000.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(capture.sink().Count(LogLevel::Info), static_cast<std::size_t>(Threads * MessagesPerThread));
}

}  // namespace
}  // namespace Engine
