/*
 * Drives the game scene through simulated pointer input and checks the shape of rubber bands and
 * whether balls fly through them. Each test starts from the level the fixture's constructor loads,
 * sends a Down on empty space or a free pin, then moves and an Up, and reads the bones of the
 * bands between steps. Shape checks measure each bone's distance from an ideal segment, while
 * reflection checks fire balls through chosen points. Both kinds depend on simulated time, so the
 * order and length of the waits matter.
 */
#include "Core/Rubber/RubbersManipulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Core/GameLevelTest.h"
#include "Core/Rubber/RubberBand.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"

namespace {

using Core::Rubber::RubberBand;
using Engine::Vector3;

// Projects the point onto the line through a and b and clamps the result to the segment. `length`
// holds the squared length, which is what the division needs. For a (-4, 6), b (4, 6) and point
// (1, 4.8), t is 40 / 64 = 0.625, the nearest point is (1, 6) and the result is 1.2. When a equals
// b, t is 0 and the distance to a is returned.
float DistanceToSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float length = Vector3::Dot(ab, ab);
    const float t = length > 0 ? std::clamp(Vector3::Dot(point - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return (point - (a + ab * t)).magnitude();
}

// The shipped game scene on a level with a built-in band from A to B and a
// free pin C, driven by one finger.
class RubbersManipulatorTest : public GameLevelTest {
protected:
    RubbersManipulatorTest() {
        // Balls in the cannon keep the level running (and its screens away).
        LevelLayout layout = MissingLevel();
        layout.balls = 5;
        layout.pins = {{"A", a_}, {"B", b_}, {"C", {4, 2, 0}}};
        layout.bands = {{"A", "B"}};
        LoadGame(layout);
        Tick();
    }

    // Balls fired slantwise up through each point: true when none was turned,
    // whichever way a reflector there might face.
    bool BallsPassThrough(const std::vector<Vector3>& points) {
        // The direction has length 1, so each ball starts 0.8 units before its point and flies
        // straight at it.
        const Vector3 direction{0.6f, 0.8f, 0};
        std::vector<Core::BallHandling::Ball*> balls;
        for (const Vector3& point : points) balls.push_back(&LaunchBall(point - direction * 0.8f, direction));
        RunFor(0.2f);
        return std::all_of(balls.begin(), balls.end(), [](auto* ball) {
            // An x velocity of 6 is 0.6 of a launch speed of 10. Only the sign of y is checked, so
            // a ball may change its climb as long as it still rises.
            return std::fabs(ball->Velocity().x - 6.0f) < 1e-3f && ball->Velocity().y > 0;
        });
    }
    static std::vector<RubberBand*> Bands() { return Engine::FindObjectsOfType<RubberBand>(); }
    // The scene must hold a slice collider, since front() on an empty list is undefined.
    static Core::Rubber::RubberSliceCollider& Probe() {
        return *Engine::FindObjectsOfType<Core::Rubber::RubberSliceCollider>().front();
    }

    const Vector3 a_{-4, 6, 0};
    const Vector3 b_{4, 6, 0};
};

TEST_F(RubbersManipulatorTest, CutPiecesRunFromEachPinTowardsTheSlicePointAndReflectNothingWhileTheyFade) {
    PushPointer(Engine::PointerPhase::Down, {1, 7.2f, 0});
    // The finger goes straight down at x = 1 in steps of 0.15, from 7.2 to 4.8, and meets the
    // band's height of 6 at the eighth move.
    for (int i = 1; i <= 16; ++i) PushPointer(Engine::PointerPhase::Move, {1, 7.2f - 0.15f * static_cast<float>(i), 0});
    PushPointer(Engine::PointerPhase::Up, {1, 4.8f, 0});
    const std::vector<RubberBand*> pieces = Bands();
    ASSERT_EQ(pieces.size(), 2u) << "the band was sliced into two pieces";
    const Vector3 slice = Probe().SlicePosition();
    EXPECT_LT(DistanceToSegment({slice.x, slice.y, 0}, a_, b_), 0.5f) << "the slice point lies on the band";

    // The pieces are measured at 0, 0.1 and 0.2 s after the cut, so the shape must hold during the
    // fade and not just at its start.
    for (int check = 0; check < 3; ++check) {
        for (RubberBand* piece : pieces) {
            const auto& bones = piece->Bones();
            // The first bone tells which pin the piece belongs to. A piece that starts at neither
            // is taken for b_ and fails the next check.
            const Vector3 pin = (bones.front()->position() - a_).magnitude() < 1e-3f ? a_ : b_;
            EXPECT_NEAR((bones.front()->position() - pin).magnitude(), 0, 1e-3f) << "a piece starts at its pin";
            // With n bones the last one sits at (n - 1) / n of the way to the slice point. A piece
            // 5 units long with 5 bones would end 4 units from its pin.
            const float length = (slice - pin).magnitude() * static_cast<float>(bones.size() - 1) /
                                 static_cast<float>(bones.size());
            EXPECT_NEAR((bones.back()->position() - pin).magnitude(), length, 0.02f) << "(L - 1) shares of the distance";
            for (const auto& bone : bones) EXPECT_LT(DistanceToSegment(bone->position(), pin, slice), 0.02f);
        }
        RunFor(0.1f);
    }
    EXPECT_TRUE(BallsPassThrough({a_, b_, (a_ + slice) / 2, (b_ + slice) / 2, Vector3::zero}));
    RunFor(0.4f);
    EXPECT_TRUE(Bands().empty()) << "both pieces are gone after their fade";
}

TEST_F(RubbersManipulatorTest, ADraggedBandRunsStraightFromItsPinToTheFinger) {
    const Vector3 c{4, 2, 0};
    PushPointer(Engine::PointerPhase::Down, c);
    // Read only after the Down on the free pin, since the result is dereferenced at once.
    RubberBand& band = *Engine::FindObjectsOfType<Core::Rubber::RubbersManipulator>().front()->ControlledRubber();
    for (int i = 1; i <= 30; ++i) {
        PushPointer(Engine::PointerPhase::Move, c + Vector3(-0.1f, 0.2f, 0) * static_cast<float>(i));
        // Both ends are read again after every move because the segment changes with the finger.
        const Vector3 start = band.RubberEnds()[0].Rigidbody()->position();
        const Vector3 end = band.RubberEnds()[1].Rigidbody()->position();
        for (const auto& bone : band.Bones()) {
            ASSERT_LT(DistanceToSegment(bone->position(), start, end), 0.15f) << "at move " << i;
        }
    }
}

TEST_F(RubbersManipulatorTest, ABandBeingDraggedOrCollapsingReflectsNothing) {
    const Vector3 c{4, 2, 0};
    PushPointer(Engine::PointerPhase::Down, c);
    // Ten moves of (0.3, 0.4) carry the finger from (4, 2) to (7, 6), which is 3 units away from
    // the nearest pin, so the release finds none under it.
    for (int i = 1; i <= 10; ++i) PushPointer(Engine::PointerPhase::Move, c + Vector3(0.3f, 0.4f, 0) * static_cast<float>(i));
    RunFor(0.5f);
    const Vector3 end = c + Vector3(3, 4, 0);
    EXPECT_TRUE(BallsPassThrough({Vector3::zero, c, (c + end) / 2, end})) << "while dragged";
    PushPointer(Engine::PointerPhase::Up, end);
    EXPECT_TRUE(BallsPassThrough({Vector3::zero, c, (c + end) / 2})) << "while collapsing";
}

}  // namespace
