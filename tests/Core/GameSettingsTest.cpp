/*
 * Checks the sound and vibration switches, which are on until changed and are flipped by their
 * switch methods. The sound switch is kept as an integer in the stored settings, which one test
 * writes directly to reach a value that switching does not produce.
 */
#include "Core/GameSettings.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/StoredSettings.h"
#include "Support/EngineTest.h"

namespace {

using Core::GameSettings;

class GameSettingsTest : public EngineTest {
protected:
    GameSettings& settings_ = Engine::SceneObject::Create("Settings").AddComponent<GameSettings>();
};

TEST_F(GameSettingsTest, BothSwitchesAreOnAfterAFreshInstall) {
    EXPECT_TRUE(settings_.SoundAllowed());
    EXPECT_TRUE(settings_.VibrationAllowed());
}

TEST_F(GameSettingsTest, SwitchingSoundTwiceReturnsAndRaisesTwice) {
    int switched = 0;
    settings_.SoundSwitched.Subscribe(this, [&] { ++switched; });
    settings_.SwitchSound();
    EXPECT_FALSE(settings_.SoundAllowed());
    settings_.SwitchSound();
    EXPECT_TRUE(settings_.SoundAllowed());
    EXPECT_EQ(switched, 2);
    settings_.SwitchVibration();
    EXPECT_FALSE(settings_.VibrationAllowed());
    EXPECT_EQ(switched, 2) << "vibration has no event";
}

TEST_F(GameSettingsTest, OnlyExactlyOneReadsAsOn) {
    // 2 is neither on nor off as written by the game. It reads as off, so the switch turns it on
    // and stores exactly 1.
    engine().storedSettings().SetInt(GameSettings::SoundEnabledKey, 2);
    EXPECT_FALSE(settings_.SoundAllowed());
    settings_.SwitchSound();
    EXPECT_EQ(engine().storedSettings().GetInt(GameSettings::SoundEnabledKey), 1);
}

}  // namespace
