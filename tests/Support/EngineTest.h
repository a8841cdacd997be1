#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/CapturingLogSink.h"
#include "Engine/Platform/ScopedLogCapture.h"

// A fresh headless engine per test: fixed frame time, seeded random, a
// temporary data directory (removed afterwards) and a capturing log.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    Engine::Runtime& engine() { return *engine_; }
    Engine::CapturingLogSink& log() { return capture_->sink(); }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

    // Runs frames of kFrame seconds.
    void Tick(int frames = 1);
    // Runs frames until `seconds` of game time have passed.
    void RunFor(float seconds);

    // Replaces the engine by a new one on the same data directory (as a
    // restarted game would see it).
    void RestartEngine();

private:
    std::unique_ptr<Engine::ScopedLogCapture> capture_;
    std::filesystem::path dataDirectory_;
    std::unique_ptr<Engine::Runtime> engine_;
};
