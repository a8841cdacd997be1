/*
 * Checks that particle effects follow events in the loaded game: launches, collected balls, dying
 * balls and the cutting stroke. Each test loads its own level, acts directly on the cannon, a ball
 * or the slice probe, and then inspects effect objects found by path below their owner.
 */
#include <gtest/gtest.h>

#include "Core/Audio/FeedbackGameTest.h"
#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace {

class GameVfxTest : public FeedbackGameTest {
protected:
    static Engine::SceneObject& Below(const Engine::Component& owner, const char* path) {
        // The path has to exist below the owner, because the result of Find is dereferenced
        // unchecked.
        return owner.transform().Find(path)->sceneObject();
    }
};

TEST_F(GameVfxTest, LaunchesAndCollectionsPlayTheirParticles) {
    LoadGameWithFeedback(Level{});
    Tick();
    auto& smoke = *Below(cannon(), "Effects/Smoke").GetComponent<Engine::ParticleSystem>();
    auto& splash = *Below(bin(), "Effects/Splash").GetComponent<Engine::ParticleSystem>();
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_FALSE(splash.isPlaying());
    cannon().StartSpawn();
    // The tick between start and stop gives the cannon time to launch, and with it the smoke to
    // start.
    Tick();
    cannon().StopSpawn();
    EXPECT_TRUE(smoke.isPlaying());
    EXPECT_FALSE(splash.isPlaying());
    CollectBalls(1);
    EXPECT_TRUE(splash.isPlaying());
}

TEST_F(GameVfxTest, ADyingBallShowsItsOwnEffect) {
    LoadGameWithFeedback(Level{});
    cannon().StartSpawn();
    RunFor(0.25f);
    cannon().StopSpawn();
    // An ASSERT, since the next lines index the first two balls and must not run with fewer.
    ASSERT_GE(cannon().BallsLaunched().size(), 2u);
    Core::BallHandling::Ball& dying = *cannon().BallsLaunched()[0];
    Core::BallHandling::Ball& living = *cannon().BallsLaunched()[1];
    EXPECT_FALSE(Below(dying, "Effects/Poof").activeSelf());
    dying.Kill();
    EXPECT_TRUE(Below(dying, "Effects/Poof").activeInHierarchy());
    // The second ball stays untouched as a control: killing one must not show the effect on
    // another.
    EXPECT_FALSE(Below(living, "Effects/Poof").activeSelf());
}

TEST_F(GameVfxTest, TheCutTrailShowsFromTheSecondArmingOn) {
    LoadGameWithFeedback(Level{});
    Tick();
    Engine::SceneObject& trail = Below(sliceProbe(), "Trail/Particles");
    EXPECT_FALSE(trail.activeSelf());
    sliceProbe().Prepare();
    EXPECT_FALSE(trail.activeSelf()) << "the first stroke shows no trail";
    // Arming is paired with disarming, so this is a second stroke and not a repeated call within
    // the first.
    sliceProbe().Unprepare();
    sliceProbe().Prepare();
    EXPECT_TRUE(trail.activeSelf());
    EXPECT_TRUE(trail.GetComponent<Engine::ParticleSystem>()->isPlaying());
    sliceProbe().Unprepare();
    EXPECT_FALSE(trail.activeSelf());
    sliceProbe().Prepare();
    EXPECT_TRUE(trail.activeSelf());
}

}  // namespace
