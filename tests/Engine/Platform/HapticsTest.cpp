/*
 * Checks the record of haptic pulses that the engine keeps and the debug lines it logs for them.
 * The tests play patterns through the static interface and read the record back, using the fixture
 * to advance frames, read the log and restart the engine.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/Haptics.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/LogEntry.h"
#include "Support/EngineTest.h"

namespace {

using HapticsTest = EngineTest;

TEST_F(HapticsTest, RecordsEachPatternPlayedAndLogsItWhenDebugLinesAreWanted) {
    // The minimum level outlives this test, so it is saved here and put back below.
    const Engine::LogLevel before = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
    Tick(2);
    Engine::Haptics::Play(Engine::HapticType::LightImpact);
    Engine::Haptics::Play(Engine::HapticType::Success, {.fallBackToVibration = true});
    Engine::Haptics::Play(Engine::HapticType::None);

    const auto& played = Engine::Haptics::played();
    // Three calls but two entries, as None leaves no record. An ASSERT, because the entries are
    // indexed next.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].type, Engine::HapticType::LightImpact);
    EXPECT_FALSE(played[0].options.fallBackToVibration);
    EXPECT_EQ(played[0].frame, 2);
    EXPECT_EQ(played[1].type, Engine::HapticType::Success);
    EXPECT_TRUE(played[1].options.fallBackToVibration);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Debug, "haptic LightImpact"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Debug), 2u);
    Engine::Log::SetMinimumLevel(before);
    Engine::Haptics::Play(Engine::HapticType::HeavyImpact);
    EXPECT_EQ(log().Count(Engine::LogLevel::Debug), 2u) << "no line below the wanted level";

    Engine::Haptics::ClearRecord();
    EXPECT_TRUE(Engine::Haptics::played().empty());
}

TEST_F(HapticsTest, TheRecordKeepsTheNewestPulsesWithoutGrowing) {
    // 1500 pulses overrun the limit of 1024, and only the last is a Failure, so finding it at the
    // back shows that older pulses were dropped, not newer ones.
    for (int i = 0; i < 1500; ++i) {
        Engine::Haptics::Play(i == 1499 ? Engine::HapticType::Failure : Engine::HapticType::Selection);
    }
    const auto& played = Engine::Haptics::played();
    EXPECT_LE(played.size(), 1024u);
    EXPECT_EQ(played.back().type, Engine::HapticType::Failure);
}

TEST_F(HapticsTest, EachRuntimeHasItsOwnRecord) {
    Engine::Haptics::Play(Engine::HapticType::HeavyImpact);
    RestartEngine();
    EXPECT_TRUE(Engine::Haptics::played().empty());
}

}  // namespace
