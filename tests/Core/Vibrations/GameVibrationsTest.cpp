/*
 * Checks which haptic pulse each game reaction gives, and that the vibration setting silences
 * pulses without silencing sounds. A shared table pairs each reaction with a cause and its
 * expected pulse; two tests walk through it against a loaded game and read the recorded pulses and
 * sounds. The third follows collected balls up to and beyond the win.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Core/Audio/FeedbackGameTest.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/GameSettings.h"
#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/Rubber/RubbersManipulator.h"
#include "Core/Rubber/SliceCollider.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/StoredSettings.h"

namespace {

using Engine::HapticType;
using Engine::Haptics;

class GameVibrationsTest : public FeedbackGameTest {
protected:
    struct Reaction {
        const char* what;
        std::function<void(GameVibrationsTest&)> cause;
        HapticType pulse;  // as the shipped effect templates author it
    };

    // The entries act on whichever game is loaded, one after another, so their effects add up: a
    // walk through the table launches once and collects one ball.
    static std::vector<Reaction> Reactions() {
        return {
            {"launch", [](GameVibrationsTest& t) { t.cannon().StartSpawn(); t.Tick(); t.cannon().StopSpawn(); },
             HapticType::SoftImpact},
            {"collect", [](GameVibrationsTest& t) { t.CollectBalls(1); }, HapticType::LightImpact},
            {"start placing", [](GameVibrationsTest&) { manipulator().StartedPlacingRubber.Raise(); },
             HapticType::LightImpact},
            {"placed", [](GameVibrationsTest&) { manipulator().PlacedRubber.Raise(); }, HapticType::LightImpact},
            {"slice",
             [](GameVibrationsTest&) {
                 // The event is raised by hand with a node made on the spot, so no band has to be
                 // cut.
                 sliceProbe().SliceTriggerEntered.Raise(
                     &Engine::SceneObject::Create("Node").AddComponent<Core::Rubber::SliceCollider>());
             },
             HapticType::MediumImpact},
            {"hint", [](GameVibrationsTest& t) { t.manager().LevelHints()->ShowHintByIndex(0); }, HapticType::Selection},
        };
    }
};

TEST_F(GameVibrationsTest, EachReactionPlaysOnePulseOfItsType) {
    LoadGameWithFeedback(Level{});
    Tick();
    for (const Reaction& reaction : Reactions()) {
        SCOPED_TRACE(reaction.what);
        // Emptied before each cause, so the single pulse asserted below can only come from this
        // reaction.
        Haptics::ClearRecord();
        reaction.cause(*this);
        Tick();
        ASSERT_EQ(Haptics::played().size(), 1u);
        EXPECT_EQ(Haptics::played()[0].type, reaction.pulse);
        EXPECT_FALSE(Haptics::played()[0].options.fallBackToVibration);
        EXPECT_FALSE(Haptics::played()[0].options.controllerRumble);
    }
}

TEST_F(GameVibrationsTest, WithVibrationOffNothingPulsesButSoundsStillPlay) {
    // Stored before the game loads, so the game starts with vibration already off.
    engine().storedSettings().SetInt(Core::GameSettings::VibrationEnabledKey, 0);
    Level level;
    level.minBalls = "[1, 2, 3, 4]";
    LoadGameWithFeedback(level);
    Tick();
    for (const Reaction& reaction : Reactions()) {
        reaction.cause(*this);
        Tick();
    }
    // One ball came from the loop, so these three bring the total to 4, the count that wins.
    CollectBalls(3);
    RunFor(0.5f);
    EXPECT_EQ(won_, 1);
    EXPECT_TRUE(Haptics::played().empty());
    EXPECT_EQ(SoundsOf("BallSpawn").size(), 1u);
    EXPECT_EQ(SoundsOf("BallCollect").size(), 2u) << "the collect in the loop, then the three in one frame";
    EXPECT_EQ(SoundsOf("Win").size(), 1u);
}

TEST_F(GameVibrationsTest, CollectPulsesEndWithTheWinWhichHasItsOwnPulse) {
    Level level;
    level.minBalls = "[1, 2, 3, 4]";
    LoadGameWithFeedback(level);
    Tick();
    // Seven balls, one per round: the fourth wins, so balls 1 to 4 give light pulses and balls 5
    // to 7 give none.
    for (int i = 0; i < 7; ++i) {
        CollectBalls(1);
        Tick();
    }
    EXPECT_EQ(won_, 1);
    EXPECT_EQ(Pulses(HapticType::LightImpact), 4) << "the winning ball pulses, later ones do not";
    EXPECT_EQ(Pulses(HapticType::Success), 1);
}

}  // namespace
