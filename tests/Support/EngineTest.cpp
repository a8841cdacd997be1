/*
 * Starts a headless engine on a temporary directory for each test, steps it in fixed frames and
 * deletes the directory once the engine is gone.
 */
#include "Support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Support/TempDirectory.h"

EngineTest::EngineTest()
    : capture_(std::make_unique<Engine::ScopedLogCapture>()), dataDirectory_(MakeTempDirectory("engine-test")) {
    RestartEngine();
}

EngineTest::~EngineTest() {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory_, ignored);
}

void EngineTest::RestartEngine() {
    engine_.reset();
    Engine::RuntimeOptions options;
    options.dataDirectory = dataDirectory_;
    options.seed = 12345;
    engine_ = std::make_unique<Engine::Runtime>(std::move(options));
}

void EngineTest::Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(kFrame);
}

void EngineTest::RunFor(float seconds) {
    // The 1e-4 absorbs rounding: a half second that divides to just above 30 must run 30 frames,
    // not 31.
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4f));
    Tick(frames);
}
