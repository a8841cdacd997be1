#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/Runtime.h"

namespace Core::BallHandling {
class BallSpawner;
}

namespace Engine {
class ContentDatabase;
}

// Mixes like a sound device and keeps no record of what played (the silent
// backend of headless runs keeps every sound, for tests).
class DeviceLikeAudio : public Engine::AudioBackend {
public:
    int sampleRate() const override { return kRate; }
    int FramesToMix(float deltaSeconds) override { return static_cast<int>(deltaSeconds * kRate); }
    void Submit(std::span<const float>) override {}

private:
    static constexpr int kRate = 48000;
};

// Runtime options with a fresh data directory of this name under the
// temporary directory.
Engine::RuntimeOptions FreshRuntimeOptions(const char* name);
std::filesystem::path ShippedContent();

// The shipped game from its first scene, headless, on the stored level
// `level` (0-based), past the level's opening. With `balls` > 0 the level's
// shipped config holds that many balls instead of its own number. With
// `drawnSize` the frames are drawn offscreen at that size, every frame.
class ShippedGame {
public:
    struct Size {
        int width;
        int height;
    };

    ShippedGame(const char* name, int level, int balls = 0, std::optional<Size> drawnSize = std::nullopt);

    Engine::Runtime& engine() { return engine_; }
    Engine::ContentDatabase& content() { return content_; }
    // Whether the game scene runs, with its level built.
    bool InGame();
    Core::BallHandling::BallSpawner& cannon();
    void Frame();
    // Fires the whole bank at the shipped pacing from now on (the levels'
    // tutorials hold the cannon until their gesture is made). Ended balls stay
    // in the world until the level ends, so the world first meets every ball
    // of the bank once (Bullet's recycled blocks and the world's lists reach
    // the size the run needs), as an earlier play of so long a level would.
    void FireWholeBank();

    static constexpr int kGameScene = 1;
    static constexpr float kFrame = 1.0f / 60.0f;

private:
    Engine::Runtime engine_;
    Engine::ContentDatabase& content_;
};
