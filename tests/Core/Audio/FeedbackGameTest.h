#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Platform/Haptics.h"
#include "Support/EngineTest.h"

namespace Core::BallHandling {
class BallBin;
class BallSpawner;
}  // namespace Core::BallHandling

namespace Core::Levels {
class LevelManager;
}

namespace Core::Rubber {
class RubberSliceCollider;
class RubbersManipulator;
}  // namespace Core::Rubber

// The shipped game scene with the sound, haptic and particle reactions added
// to it and to the cannon, bin and slice-probe templates (the cannon launching balls with their own reactions), wired as the
// game wires them, playing a level written per test.
class FeedbackGameTest : public EngineTest {
public:
    struct Level {
        int balls = 10;
        std::string minBalls = "[3, 5, 7, 9]";
        // The shipped first level's bin, which every ball reaches.
        std::string binPosition = "[5.25, 0.6, 0]";
    };

protected:
    // A bin far below the cannon's reach: every ball leaves the play area.
    static Level Missing();

    // Adds the reactions the shipped scene and templates do not carry yet,
    // then loads the game playing `level`.
    void LoadGameWithFeedback(const Level& level);
    // Every test ends with nothing reported: each reaction found its collaborators.
    void TearDown() override;

    // The sounds played so far whose clip asset's file name starts with `clip`.
    static std::vector<Engine::PlayRecord> SoundsOf(std::string_view clip);
    // The haptic pulses of `type` played so far.
    static int Pulses(Engine::HapticType type);
    // The game mixer's master volume in decibels.
    static float MasterVolume();

    // Puts `count` balls of the cannon's bank straight into the bin, in this frame.
    void CollectBalls(int count);

    Core::Levels::LevelManager& manager() const { return *manager_; }
    Core::BallHandling::BallSpawner& cannon() const;
    Core::BallHandling::BallBin& bin() const;
    static Core::Rubber::RubbersManipulator& manipulator();
    static Core::Rubber::RubberSliceCollider& sliceProbe();

    int won_ = 0;
    int lost_ = 0;

private:
    Core::Levels::LevelManager* manager_ = nullptr;
};
