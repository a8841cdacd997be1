/*
 * Builds small levels from a layout of pins and bands, loads them into the game scene and checks
 * how a band behaves as a physical chain of bones and as a reflector. Layouts are filled in before
 * LoadGame, which creates the objects; time then has to run before bones are expected to be at
 * rest. Most tests set the ball count to zero so that nothing but the band's own physics moves it,
 * while others launch balls at the band on purpose. Bones are judged by their distance from the
 * straight line between the two pins.
 */
#include "Core/Rubber/RubberBand.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Core/GameLevelTest.h"
#include "Core/Rubber/BallReflector.h"
#include "Core/Rubber/Pin.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Rigidbody.h"

namespace {

using Core::Rubber::Pin;
using Core::Rubber::RubberBand;
using Engine::Vector3;

// Projects the point onto the line, clamps the position to the segment and measures from there.
// For a = (0, 0), b = (10, 0) and the point (12, 0), t is 1.2, clamped to 1, and the distance is
// 2. The ends must differ, as t divides by the squared length.
float DistanceToSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float t = std::clamp(Vector3::Dot(point - a, ab) / Vector3::Dot(ab, ab), 0.0f, 1.0f);
    return (point - (a + ab * t)).magnitude();
}

class RubberBandTest : public GameLevelTest {
protected:
    RubberBand& OnlyBand() const {
        const std::vector<RubberBand*> bands = Engine::FindObjectsOfType<RubberBand>();
        EXPECT_EQ(bands.size(), 1u);
        return *bands.front();
    }
    // Every bone near the pin-to-pin segment and at rest over `steps` steps.
    void ExpectTautAndStill(const Vector3& a, const Vector3& b, int steps) {
        RubberBand& band = OnlyBand();
        for (int step = 0; step < steps; ++step) {
            // Positions are compared across a single step, so slow drift is caught as well as
            // shaking: 0.01 units in 0.02 s allows at most 0.5 units per second.
            std::vector<Vector3> before;
            for (const auto& bone : band.Bones()) before.push_back(bone->position());
            engine().Tick(0.02f);
            for (std::size_t i = 0; i < band.Bones().size(); ++i) {
                const Vector3 now = band.Bones()[i]->position();
                EXPECT_LT(DistanceToSegment(now, a, b), 0.5f) << "bone " << i;
                EXPECT_LT((now - before[i]).magnitude(), 0.01f) << "bone " << i << " at step " << step;
            }
        }
    }
};

TEST_F(RubberBandTest, ABuiltInBandBetweenPinsTwoToTwentyUnitsApartGoesTautAndStaysPut) {
    for (const float distance : {2.0f, 8.0f, 20.0f}) {
        SCOPED_TRACE(distance);
        RestartEngine();
        LevelLayout layout;
        layout.balls = 0;
        // The distance is the horizontal one. For 8 the pins are at (-4, 4) and (4, 6), about 8.25
        // apart, so the band also slopes a little.
        const Vector3 a{-distance / 2, 4, 0};
        const Vector3 b{distance / 2, 4 + distance / 4, 0};
        layout.pins = {{"A", a}, {"B", b}};
        layout.bands = {{"A", "B"}};
        LoadGame(layout);
        RunFor(2);
        ExpectTautAndStill(a, b, 25);
    }
}

TEST_F(RubberBandTest, ABuiltInBandStartsOnItsPinsWithNodeCollidersSizedFromThatPose) {
    LevelLayout layout;
    layout.balls = 0;
    const Vector3 a{-4, 3, 0};
    const Vector3 b{4, 9, 0};
    layout.pins = {{"A", a}, {"B", b}};
    layout.bands = {{"A", "B"}};
    LoadGame(layout);
    RubberBand& band = OnlyBand();
    // A chain of n bones has n - 1 gaps. The pins are 10 units apart here (8 across, 6 up), and
    // each node's capsule is to be as long as one gap.
    const float link = (b - a).magnitude() / static_cast<float>(band.Bones().size() - 1);
    // The first and last bone are left out, since the end bones have no active node collider.
    for (std::size_t i = 1; i + 1 < band.Bones().size(); ++i) {
        EXPECT_NEAR(band.Bones()[i]->GetComponent<Engine::CapsuleCollider>()->height(), link, 1e-3f) << "bone " << i;
    }
    // The first pass runs before any Tick and so checks the pose the band was created in; a band
    // that had to be pulled onto its pins would fail there.
    for (int frame = 0; frame < 60; ++frame) {
        for (std::size_t i = 0; i < band.Bones().size(); ++i) {
            ASSERT_LT(DistanceToSegment(band.Bones()[i]->position(), a, b), 0.25f) << "bone " << i << " at frame " << frame;
        }
        Tick();
    }
}

TEST_F(RubberBandTest, BandsAtEveryAngleReflectAStreamOfBalls) {
    for (const float degrees : {0.0f, 45.0f, 90.0f}) {
        SCOPED_TRACE(degrees);
        RestartEngine();
        const Vector3 centre{0, 10, 0};
        // Along runs from pin to pin and across is the direction of flight. At 0 degrees they are
        // (1, 0, 0) and (0, 1, 0), and both turn together with the band.
        const Vector3 along = Engine::Quaternion::Euler({0, 0, degrees}) * Vector3::right;
        const Vector3 across = Vector3::Cross(Vector3::forward, along);
        LevelLayout layout = MissingLevel();
        layout.balls = 0;
        layout.pins = {{"A", centre - along * 4.0f}, {"B", centre + along * 4.0f}};
        layout.bands = {{"A", "B"}};
        LoadGame(layout);
        RunFor(0.5f);
        std::vector<Core::BallHandling::Ball*> stream;
        for (int i = 0; i < 8; ++i) {
            // The balls start 2 units in front of the band at offsets from -2.8 to 2.8, spaced by
            // 0.8. The pins are at -4 and 4, so each ball is aimed at the band and clear of its
            // ends.
            stream.push_back(&LaunchBall(centre + along * (-2.8f + 0.8f * static_cast<float>(i)) - across * 2.0f, across));
            RunFor(0.1f);
        }
        RunFor(0.5f);
        for (std::size_t i = 0; i < stream.size(); ++i) {
            // A reflected ball moves against its launch direction and is still on the side it came
            // from. The position check also catches a ball that passed through the band and was
            // turned round afterwards.
            EXPECT_LT(Vector3::Dot(stream[i]->Velocity(), across), 0) << "ball " << i << " was turned back";
            EXPECT_LT(Vector3::Dot(stream[i]->transform().position() - centre, across), 0) << "ball " << i;
        }
    }
}

TEST_F(RubberBandTest, StaysPutWhileBallsStreamThroughItsReflector) {
    LevelLayout layout;
    layout.balls = 40;
    const Vector3 a{-3, 1, 0};
    const Vector3 b{-1, 6, 0};
    layout.pins = {{"A", a}, {"B", b}};
    layout.bands = {{"A", "B"}};
    LoadGame(layout);
    cannon().StartSpawn();
    RunFor(2);
    // Checks one more second, 50 steps of 0.02 s, with the same limits that apply to a band no
    // ball touches.
    ExpectTautAndStill(a, b, 50);
}

TEST_F(RubberBandTest, ABuiltInBandJoinsItsPinsAndStretchesItsReflectorBetweenThem) {
    LevelLayout layout;
    layout.balls = 0;
    layout.pins = {{"A", {-3, 2, 0}}, {"B", {3, 10, 0}}};
    // The same pair is listed twice on purpose: two bands must appear, yet the pins may record the
    // connection only once.
    layout.bands = {{"A", "B"}, {"A", "B"}};
    LoadGame(layout);
    const std::vector<RubberBand*> bands = Engine::FindObjectsOfType<RubberBand>();
    ASSERT_EQ(bands.size(), 2u) << "a pair already joined still gets its band";
    Pin& pinA = PinNamed("A");
    Pin& pinB = PinNamed("B");
    EXPECT_TRUE(pinA.HasConnected(&pinB));
    EXPECT_TRUE(pinB.HasConnected(&pinA));
    EXPECT_FALSE(pinA.TryAddConnectedPin(&pinB)) << "never a duplicate";
    // Removing the connection a single time has to clear it; a second record left by the other
    // band would still show up in HasConnected.
    pinA.DisconnectPin(&pinB);
    EXPECT_FALSE(pinA.HasConnected(&pinB)) << "the connection was recorded once";

    RubberBand& band = *bands.front();
    EXPECT_EQ(band.RubberEnds()[0].Pin(), &pinA);
    EXPECT_EQ(band.RubberEnds()[1].Pin(), &pinB);
    // The pins (-3, 2) and (3, 10) have their midpoint at (0, 6) and are 6 across and 8 up, so 10
    // apart. The reflector's z axis runs along the band, hence forward = (6, 8) / 10 = (0.6, 0.8),
    // and its box is 2 units longer than the pin distance.
    const Engine::Transform& reflector = band.Reflector()->transform();
    EXPECT_NEAR((reflector.position() - Vector3(0, 6, 0)).magnitude(), 0, 1e-4f);
    EXPECT_NEAR(band.Reflector()->BoxCollider()->size().z, 10.0f + 2.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(reflector.forward(), Vector3(0.6f, 0.8f, 0)), 1.0f, 1e-4f);
    EXPECT_NEAR(reflector.up().z, 0.0f, 1e-4f) << "the reflection normal lies in the plane of play";

    for (std::size_t i = 0; i < band.Bones().size(); ++i) {
        const auto* capsule = band.Bones()[i]->GetComponent<Engine::CapsuleCollider>();
        // An end bone may have no capsule or a disabled one; both satisfy the check.
        const bool interior = i > 0 && i + 1 < band.Bones().size();
        EXPECT_EQ(capsule != nullptr && capsule->enabled(), interior) << "bone " << i;
    }
}

TEST_F(RubberBandTest, TheAngleUpdateTurnsEveryBoneAlongTheBandAndLeavesCoincidentEndsAlone) {
    LevelLayout layout;
    layout.balls = 0;
    // C lies exactly on B, so moving one end there later leaves the band with no length.
    layout.pins = {{"A", {-3, 2, 0}}, {"B", {3, 2, 0}}, {"C", {3, 2, 0}}};
    layout.bands = {{"A", "B"}};
    LoadGame(layout);
    RunFor(1);
    RubberBand& band = OnlyBand();
    // A bone's up axis follows the band, which runs along +x from A to B.
    for (const auto& bone : band.Bones()) EXPECT_NEAR(bone->transform().up().x, 1.0f, 1e-3f);

    // Both ends now share one position and give no direction to turn towards. The bones must keep
    // the rotation they have instead of jumping to an arbitrary one.
    band.RubberEnds()[0].AttachToPin(&PinNamed("C"));
    RunFor(1);
    std::vector<Engine::Quaternion> rotations;
    for (const auto& bone : band.Bones()) rotations.push_back(bone->rotation());
    engine().Tick(0.02f);
    for (std::size_t i = 0; i < band.Bones().size(); ++i) {
        EXPECT_NEAR(Engine::Quaternion::Angle(rotations[i], band.Bones()[i]->rotation()), 0, 0.5f) << "bone " << i;
    }
}

TEST_F(RubberBandTest, KillingABandDestroysItAndStopsItsAnchorTweens) {
    LevelLayout layout;
    layout.balls = 0;
    layout.pins = {{"A", {-3, 2, 0}}, {"B", {3, 2, 0}}};
    layout.bands = {{"A", "B"}};
    LoadGame(layout);
    Tick();
    RubberBand& band = OnlyBand();
    band.KillRubber();
    // Read before the next Tick, while the band object still exists; the reference must not be
    // used after that.
    EXPECT_EQ(band.RubberEnds()[0].Pin(), nullptr);
    Tick();
    EXPECT_TRUE(Engine::FindObjectsOfType<RubberBand>().empty());
    EXPECT_TRUE(PinNamed("A").HasConnected(&PinNamed("B"))) << "callers disconnect pins themselves";
    // Gives the anchor tweens time to run on if they had outlived the band, in which case touching
    // destroyed objects could show up in the log.
    RunFor(1.5f);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning) + log().Count(Engine::LogLevel::Error), 0u) << "the anchor tweens ended quietly";
}

}  // namespace
