/*
 * Drives the loaded game with pushed pointer events and checks what a touch turns into: firing
 * after a still hold, slicing a band when it moves early, or dragging a new band when it goes down
 * on a pin. The fixture loads the scene, lets it tick once and keeps a reference to the built-in
 * band; the tests then press, stroke and release in world coordinates. Results are read from the
 * launched balls, the bands found in the scene and the connections the pins report.
 */
#include "Core/UI/TouchInputHandler.h"

#include <gtest/gtest.h>

#include "Core/BallHandling/Ball.h"
#include "Core/GameLevelTest.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberBand.h"
#include "Core/Rubber/RubbersManipulator.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"

namespace {

using Core::Rubber::Pin;
using Core::Rubber::RubberBand;
using Engine::Vector3;

// One finger on the shipped game scene, on a level with a built-in band
// between A and B and free pins C and D; D lies 22 units from A.
class TouchInputTest : public GameLevelTest {
protected:
    TouchInputTest() {
        LevelLayout layout;
        layout.balls = 30;
        layout.pins = {{"A", {-6, 6, 0}}, {"B", {-1, 9, 0}}, {"C", {4, 6, 0}}, {"D", {16, 6, 0}}};
        layout.bands = {{"A", "B"}};
        LoadGame(layout);
        Tick();
        // The layout has one band, so the front of the list is the band between A and B. It is
        // looked up only after the load and a tick.
        builtIn_ = Engine::FindObjectsOfType<RubberBand>().front();
    }

    void Push(Engine::PointerPhase phase, const Vector3& world) { PushPointer(phase, world); }
    void Down(const Vector3& world) { Push(Engine::PointerPhase::Down, world); }
    void Up(const Vector3& world) { Push(Engine::PointerPhase::Up, world); }
    // Moves in small steps, one every two frames, so the probe meets what lies between.
    void Stroke(const Vector3& from, const Vector3& to, int steps = 12) {
        // Counts from 1 because the press already put the finger on the start, and the last step
        // lands on the target itself. From (4, 6) to (16, 6) in 12 steps the finger visits x = 5,
        // 6 and so on up to 16.
        for (int i = 1; i <= steps; ++i) {
            Push(Engine::PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Tick();
        }
    }
    Core::Rubber::RubbersManipulator& manipulator() const {
        return *Engine::FindObjectsOfType<Core::Rubber::RubbersManipulator>().front();
    }
    std::size_t Launched() const { return cannon().BallsLaunched().size(); }
    // The reference turns false once the band is destroyed, which is how the tests notice a slice.
    bool BuiltInBandStands() const { return static_cast<bool>(builtIn_); }
    // Cut pieces count as bands too, so slicing the only band reads as 2 until the pieces have
    // faded, then as 0.
    int Bands() const { return static_cast<int>(Engine::FindObjectsOfType<RubberBand>().size()); }

    // Above and below the built-in band, which runs from A (-6, 6) to B (-1, 9).
    const Vector3 aboveBand_{-4, 9, 0};
    // The band's line is at y = 7.2 where x = -4 and at y = 7.8 where x = -3, so a stroke between
    // the two points crosses it completely.
    const Vector3 belowBand_{-3, 6, 0};
    Engine::Ref<RubberBand> builtIn_;
};

TEST_F(TouchInputTest, APressShorterThanTheStartDelayFiresNothing) {
    Down({0, -2, 0});
    RunFor(0.4f);
    Up({0, -2, 0});
    // The extra second would reveal a launch that the press had merely postponed.
    RunFor(1);
    EXPECT_EQ(Launched(), 0u);
}

TEST_F(TouchInputTest, HoldingStillFiresAfterTheDelayUntilRelease) {
    Down({0, -2, 0});
    // The two readings bracket the start delay: no ball after 0.45 s, at least one by 0.65 s.
    RunFor(0.45f);
    EXPECT_EQ(Launched(), 0u);
    RunFor(0.2f);
    EXPECT_GE(Launched(), 1u);
    Up({0, -2, 0});
    // Read after the release, so even one more ball in the following second breaks the equality.
    const std::size_t fired = Launched();
    RunFor(1);
    EXPECT_EQ(Launched(), fired);
}

TEST_F(TouchInputTest, MovingWithinTheDelaySlicesInsteadOfFiring) {
    Down(aboveBand_);
    Stroke(aboveBand_, belowBand_);
    EXPECT_FALSE(BuiltInBandStands());
    EXPECT_EQ(Bands(), 2) << "two fading cut pieces";
    EXPECT_FALSE(PinNamed("A").HasConnected(&PinNamed("B")));
    // The finger stays down well past the start delay, so the zero launches below show that a
    // touch which has sliced does not go on to fire.
    RunFor(1);
    Up(belowBand_);
    EXPECT_EQ(Launched(), 0u);
    EXPECT_EQ(Bands(), 0) << "the cut pieces are gone after their fade";
}

TEST_F(TouchInputTest, MovingAfterFiringBeganKeepsFiringAndNeverSlices) {
    Down(aboveBand_);
    // Longer than the start delay, so the strokes that follow belong to a touch that is already
    // firing.
    RunFor(0.7f);
    const std::size_t firing = Launched();
    EXPECT_GE(firing, 1u);
    Stroke(aboveBand_, belowBand_);
    Stroke(belowBand_, aboveBand_);
    EXPECT_GT(Launched(), firing);
    EXPECT_TRUE(BuiltInBandStands());
    Up(aboveBand_);
}

TEST_F(TouchInputTest, ASliceThatOnlyEntersANodeColliderDoesNothing) {
    Down(aboveBand_);
    // The stroke stops at the band's midpoint, halfway between A and B, and lifts there. Entering
    // without coming out again must not cut.
    Stroke(aboveBand_, {-3.5f, 7.5f, 0});
    Up({-3.5f, 7.5f, 0});
    RunFor(0.5f);
    EXPECT_TRUE(BuiltInBandStands());
}

TEST_F(TouchInputTest, AStrokeThatStartsOnABandSlicesItAsItLeaves) {
    const Vector3 onBand{-3.5f, 7.5f, 0};
    Down(onBand);
    // A move of about 0.2 units is too short to get off the band, so the cut has to wait for the
    // next stroke, which ends 1.5 units below the midpoint.
    Stroke(onBand, onBand + Vector3(0.2f, 0.05f, 0), 2);
    EXPECT_TRUE(BuiltInBandStands()) << "still on it";
    Stroke(onBand + Vector3(0.2f, 0.05f, 0), {-3.5f, 6, 0});
    EXPECT_FALSE(BuiltInBandStands());
    Up({-3.5f, 6, 0});
}

TEST_F(TouchInputTest, ASlicedBandsPinsCanBeJoinedAgain) {
    Down(aboveBand_);
    Stroke(aboveBand_, belowBand_);
    Up(belowBand_);
    RunFor(0.2f);
    Down({-6, 6, 0});
    Stroke({-6, 6, 0}, {-1, 9, 0});
    Up({-1, 9, 0});
    // Each pin answers for its own connections, so the join is checked from both sides.
    EXPECT_TRUE(PinNamed("A").HasConnected(&PinNamed("B")));
    EXPECT_TRUE(PinNamed("B").HasConnected(&PinNamed("A")));
}

TEST_F(TouchInputTest, ADraggedBandIsPlacedOnTheReleasePinAndJoinsBoth) {
    int placed = 0;
    manipulator().PlacedRubber.Subscribe(&placed, [&] { ++placed; });
    Down({4, 6, 0});
    EXPECT_EQ(manipulator().IsDraggingRubberEnd(), true);
    // C and D are 12 units apart, inside the 20 units a band can reach.
    Stroke({4, 6, 0}, {16, 6, 0});
    Up({16, 6, 0});
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(PinNamed("C").HasConnected(&PinNamed("D")));
    EXPECT_TRUE(PinNamed("D").HasConnected(&PinNamed("C")));
    RunFor(2);
    RubberBand& band = *manipulator().ControlledRubber();
    EXPECT_NEAR((band.RubberEnds()[1].Rigidbody()->position() - Vector3(16, 6, 0)).magnitude(), 0, 0.05f);
    EXPECT_EQ(Launched(), 0u) << "a touch on a pin never fires";
}

TEST_F(TouchInputTest, AReleaseOnAPinBeyondTheRadiusCollapsesTheBandWithoutJoining) {
    Down({-6, 6, 0});
    // A and D are 22 units apart, so the finger reaches D but the band's end cannot.
    Stroke({-6, 6, 0}, {16, 6, 0});
    Up({16, 6, 0});
    // Held as a Ref because the band is destroyed during the test, and a Ref can still be asked
    // afterwards.
    const Engine::Ref<RubberBand> dragged = manipulator().ControlledRubber();
    RunFor(0.1f);
    ASSERT_TRUE(static_cast<bool>(dragged)) << "still flying back";
    RunFor(0.2f);
    EXPECT_FALSE(static_cast<bool>(dragged));
    EXPECT_FALSE(PinNamed("A").HasConnected(&PinNamed("D")));
    EXPECT_FALSE(PinNamed("D").HasConnected(&PinNamed("A")));
}

TEST_F(TouchInputTest, AReleaseOnAnAlreadyJoinedPinAbortsAndAddsNoSecondConnection) {
    Down({-6, 6, 0});
    Stroke({-6, 6, 0}, {-1, 9, 0});
    Up({-1, 9, 0});
    RunFor(0.3f);
    EXPECT_EQ(Bands(), 1) << "only the built-in band";
    Pin& a = PinNamed("A");
    // Had the second drag added B to A again, one disconnect would leave an entry behind and the
    // check below would fail.
    a.DisconnectPin(&PinNamed("B"));
    EXPECT_FALSE(a.HasConnected(&PinNamed("B"))) << "the connection was held once";
}

TEST_F(TouchInputTest, AReleaseOnTheStartingPinDestroysTheBandAtOnceAndSlicingWorksAgain) {
    Down({4, 6, 0});
    Stroke({4, 6, 0}, {8, 6, 0});
    Stroke({8, 6, 0}, {4, 6, 0});
    Up({4, 6, 0});
    // Checked with no time run since the release, unlike the collapse beyond the radius, which
    // takes a moment.
    EXPECT_EQ(Bands(), 1);
    Down(aboveBand_);
    Stroke(aboveBand_, belowBand_);
    Up(belowBand_);
    EXPECT_FALSE(BuiltInBandStands());
}

TEST_F(TouchInputTest, TheDraggedEndStaysOnTheRadiusCircleInThePinsPlaneAndShowsPastOneUnit) {
    Down({4, 6, 0});
    RubberBand& band = *manipulator().ControlledRubber();
    const Engine::Renderer& renderer = *band.GetComponent<Engine::Renderer>();
    Stroke({4, 6, 0}, {4.5f, 6, 0}, 4);
    RunFor(0.2f);
    EXPECT_FALSE(renderer.enabled()) << "ends half a unit apart";
    // The finger ends 56 units from C while the end stops at 20, so it should rest at x = 24.
    Stroke({4.5f, 6, 0}, {60, 6, 0});
    RunFor(0.2f);
    EXPECT_TRUE(renderer.enabled());
    const Vector3 end = band.RubberEnds()[1].Rigidbody()->position();
    EXPECT_NEAR((end - Vector3(4, 6, 0)).magnitude(), 20, 0.01f);
    EXPECT_NEAR(end.z, 0, 1e-4f);
    Up({60, 6, 0});
}

}  // namespace
