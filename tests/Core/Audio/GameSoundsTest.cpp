/*
 * Checks which sounds the game plays, how often, at what pitch and from which source, using the
 * records of the silent audio backend. The tests load a level through the base fixture, then feed
 * balls into the bin by hand, fire the cannon or raise events directly, and tick so that the
 * reactions run. Afterwards they filter the records by clip name with SoundsOf(). The last test
 * captures the mixed output instead, since a muted mixer still lets sounds be recorded as played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Core/Audio/FeedbackGameTest.h"
#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/GameSettings.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/Rubber/RubbersManipulator.h"
#include "Core/Rubber/SliceCollider.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SilentAudioBackend.h"
#include "Engine/Platform/StoredSettings.h"

namespace {

class GameSoundsTest : public FeedbackGameTest {
protected:
    // The largest absolute sample, or 0 for an empty buffer; silence and no output therefore look
    // the same here.
    static float Peak(const std::vector<float>& samples) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }
    // A level of 20 balls whose win threshold is 10 and whose three stars come at 12, 14 and 16.
    static Level ThresholdTen() {
        Level layout;
        layout.balls = 20;
        layout.minBalls = "[10, 12, 14, 16]";
        return layout;
    }
};

TEST_F(GameSoundsTest, CollectPitchClimbsToTheWinThresholdAndFallsSilentAfterTheWin) {
    LoadGameWithFeedback(ThresholdTen());
    Tick();
    // Two balls more than the 16 needed for three stars, to show that nothing sounds after the
    // win.
    for (int i = 0; i < 18; ++i) {
        CollectBalls(1);
        Tick();
    }
    EXPECT_EQ(won_, 1) << "three stars at the 16th ball";
    const auto sounds = SoundsOf("BallCollect");
    ASSERT_EQ(sounds.size(), 16u) << "the winning ball still sounds, none after it";
    // The pitch starts at 0.93 and rises by 0.03 a ball: the fifth gives 0.93 + 4 * 0.03 = 1.05,
    // and the tenth, at the threshold, reaches 1.2.
    EXPECT_NEAR(sounds[0].pitch, 0.93f, 1e-5f);
    EXPECT_NEAR(sounds[4].pitch, 1.05f, 1e-5f);
    // Index 9 is the tenth ball; from there the pitch stays at its cap.
    for (std::size_t i = 9; i < sounds.size(); ++i) EXPECT_NEAR(sounds[i].pitch, 1.2f, 1e-5f) << "ball " << i + 1;
    EXPECT_EQ(sounds[0].source->outputAudioMixerGroup()->path(), "assets/audio/GameMixerMaster.asset.json");
}

TEST_F(GameSoundsTest, TwoBallsInOneFrameGiveOneSoundAtTheSecondBallsPitch) {
    LoadGameWithFeedback(ThresholdTen());
    Tick();
    // Both balls land before the next tick, so one sound stands for both, at the second ball's
    // 0.93 + 0.03 = 0.96.
    CollectBalls(2);
    Tick(5);
    const auto sounds = SoundsOf("BallCollect");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds[0].pitch, 0.96f, 1e-5f);
}

TEST_F(GameSoundsTest, EachCompletedStarPlaysItsOwnSoundOnce) {
    struct Case {
        const char* minBalls;
        std::vector<std::string> stars;
    };
    // The first number is the win threshold and the following ones are stars, so `[2, 4, 6, 8]`
    // gives stars at 4, 6 and 8, and `[2]` gives none.
    const Case cases[] = {
        {"[2, 4, 6, 8]", {"Star1", "Star2", "Star3"}},
        {"[2, 4, 6]", {"Star1", "Star2"}},  // the count stays at two stars from the 6th ball on
        {"[2]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minBalls);
        // A fresh engine starts with no played sounds; without it the exact counts below would
        // include the stars of the previous case.
        RestartEngine();
        Level layout;
        layout.balls = 12;
        layout.minBalls = c.minBalls;
        LoadGameWithFeedback(layout);
        Tick();
        // Stops at the win, which the first case reaches with its third star at the 8th ball; the
        // limit ends the cases with fewer stars.
        for (int i = 0; i < 10 && won_ == 0; ++i) {
            CollectBalls(1);
            Tick();
        }
        Tick(30);
        const auto stars = SoundsOf("Star");
        ASSERT_EQ(stars.size(), c.stars.size());
        for (std::size_t i = 0; i < stars.size(); ++i) {
            EXPECT_TRUE(stars[i].clip->path().ends_with(c.stars[i] + ".asset.json")) << stars[i].clip->path();
        }
    }
}

TEST_F(GameSoundsTest, LaunchesDeathsTheWinSoundAndTheWinScreensStarChimes) {
    Level layout;
    layout.balls = 4;
    // With four balls and a last threshold of four, each ball must reach the bin for three stars.
    layout.minBalls = "[1, 2, 3, 4]";
    LoadGameWithFeedback(layout);
    cannon().StartSpawn();
    RunFor(8);
    EXPECT_EQ(won_, 1);
    EXPECT_EQ(SoundsOf("BallSpawn").size(), 4u);
    EXPECT_EQ(SoundsOf("Win").size(), 1u);
    EXPECT_TRUE(SoundsOf("BallDeath").empty());
    const auto chimes = SoundsOf("ScreenStar");
    ASSERT_EQ(chimes.size(), 3u) << "one chime per star of a three-star win";
    for (std::size_t i = 0; i < chimes.size(); ++i) {
        EXPECT_TRUE(chimes[i].clip->path().ends_with("ScreenStar" + std::to_string(i + 1) + ".asset.json"));
        if (i > 0) {
            // The chimes have to be spaced by more than 0.2 seconds, so playing them all at once
            // would fail.
            EXPECT_GT(chimes[i].time, chimes[i - 1].time + 0.2f) << "star " << i + 1 << " comes after the one before";
        }
    }

}

TEST_F(GameSoundsTest, EachKilledBallPlaysItsOwnDeathSound) {
    LoadGameWithFeedback(Level{});
    cannon().StartSpawn();
    // Long enough for at least two launches, and short enough that the balls are still in flight
    // to be killed.
    RunFor(0.35f);
    // Stopping the cannon keeps the list of launched balls from growing while deaths are compared
    // with it.
    cannon().StopSpawn();
    ASSERT_GE(cannon().BallsLaunched().size(), 2u);
    for (const auto& ball : cannon().BallsLaunched()) ball->Kill();
    Tick();
    const auto deaths = SoundsOf("BallDeath");
    ASSERT_EQ(deaths.size(), cannon().BallsLaunched().size());
    for (std::size_t i = 0; i < deaths.size(); ++i) {
        // Each source sits under the ball that died, and the records follow the order in which the
        // balls were killed.
        EXPECT_EQ(deaths[i].source->GetComponentInParent<Core::BallHandling::Ball>(), cannon().BallsLaunched()[i].get());
    }
    EXPECT_TRUE(SoundsOf("Win").empty());
}

TEST_F(GameSoundsTest, RubberPlacingAndSlicingSounds) {
    LoadGameWithFeedback(Level{});
    Tick();
    // The events are raised by hand, which tests the sound reactions without placing or cutting a
    // real band.
    manipulator().StartedPlacingRubber.Raise();
    Tick();
    manipulator().PlacedRubber.Raise();
    Tick();
    // A crossed node of no band: the manipulator slices nothing.
    sliceProbe().SliceTriggerEntered.Raise(&Engine::SceneObject::Create("Node").AddComponent<Core::Rubber::SliceCollider>());
    Tick();
    EXPECT_EQ(SoundsOf("RubberStartedPlacing").size(), 1u);
    EXPECT_EQ(SoundsOf("RubberPlaced").size(), 1u);
    EXPECT_EQ(SoundsOf("RubberSlice").size(), 1u);
}

TEST_F(GameSoundsTest, SoundSwitchedOffSilencesTheMixerAtEveryLoadAndOnRestoresIt) {
    // Written before loading, because the setting has to take effect as the game starts.
    engine().storedSettings().SetInt(Core::GameSettings::SoundEnabledKey, 0);
    LoadGameWithFeedback(Level{});
    EXPECT_FLOAT_EQ(MasterVolume(), -80.0f);
    Engine::SilentAudioBackend& backend = *engine().GetSubsystem<Engine::AudioSystem>().silentBackend();
    backend.CaptureOutput(true);
    cannon().StartSpawn();
    RunFor(0.5f);
    EXPECT_FALSE(SoundsOf("BallSpawn").empty()) << "sounds still play, into a silent mixer";
    // Expects exact zero: a plain gain of -80 decibels would still let through a ten-thousandth of
    // the amplitude.
    EXPECT_EQ(Peak(backend.output()), 0.0f);

    RestartEngine();
    LoadGameWithFeedback(Level{});
    EXPECT_FLOAT_EQ(MasterVolume(), -80.0f) << "the stored switch holds after a reload";
    // Flips the stored off to on, and the mixer has to follow at once, without another load.
    Engine::FindObjectsOfType<Core::GameSettings>().front()->SwitchSound();
    EXPECT_FLOAT_EQ(MasterVolume(), 0.0f);
    // The restart replaced the engine, so its backend is fetched anew instead of using the earlier
    // reference.
    Engine::SilentAudioBackend& heard = *engine().GetSubsystem<Engine::AudioSystem>().silentBackend();
    heard.CaptureOutput(true);
    cannon().StartSpawn();
    RunFor(0.5f);
    // A clear margin above zero shows that the sound really returns at 0 decibels, which is
    // unchanged gain.
    EXPECT_GT(Peak(heard.output()), 0.05f);
}

}  // namespace
