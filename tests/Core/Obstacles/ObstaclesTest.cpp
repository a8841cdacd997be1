/*
 * Checks the obstacles that act on balls: physics zones, spikes, fans, trampolines and moving
 * platforms. Obstacles are built from template text and placed around (50, 50, 0), while the balls
 * come from the shipped ball template. ObstaclesTest calls the trigger handlers by hand, so it
 * measures a component's own reaction without any collision, whereas ObstaclesInFlightTest
 * launches balls at the obstacles and lets the physics world make the calls. Both advance time in
 * small fixed steps and count the deaths of all launched balls in died_.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Core/BallHandling/Ball.h"
#include "Core/Obstacles/PhysicsSwitcher.h"
#include "Core/Obstacles/Spike.h"
#include "Core/Rubber/BallReflector.h"
#include "Core/ShippedContent.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Support/EngineTest.h"

namespace {

using Core::BallHandling::Ball;
using Core::Obstacles::PhysicsSwitcher;
using Engine::Vector3;

// Step counts translate through this value: 25 steps are 0.5 s and 40 steps 0.8 s.
constexpr float kStep = 0.02f;

// Obstacles written as templates far from the balls, with the trigger calls
// made as the physics world makes them.
class ObstaclesTest : public EngineTest {
protected:
    ObstaclesTest() : content_(OpenShippedContent(engine())) {}

    // Builds the template text by joining strings. `components` follows the Resolver after a
    // comma, so it must hold at least one component, while `children` must be a whole JSON array.
    // The name is also part of the template's path, so objects with different contents need
    // different names.
    Engine::SceneObject& Place(const std::string& name, const std::string& components,
                               const std::string& children = "[]") {
        const std::string path = "tests/" + name + ".template.json";
        content_.LoadText(path, R"({"name": ")" + name + R"(", "transform": {"position": [50, 50, 0]},
            "components": [{"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}}, )" +
                                    components + R"(], "children": )" + children + "}");
        return Engine::Instantiate(content_.LoadTemplate(path));
    }
    // Returns the switcher itself, since tests call its trigger methods and read BallsInside.
    PhysicsSwitcher& Zone(const std::string& name) {
        return *Place(name, R"({"type": "Engine.BoxCollider", "fields": {"isTrigger": true}},
                               {"type": "Core.Obstacles.PhysicsSwitcher"})")
                    .GetComponent<PhysicsSwitcher>();
    }
    // A shipped ball launched along +x.
    Ball& LaunchedBall() {
        // The ball flies along its forward axis; turning +z by 90 degrees about y points it along
        // +x.
        Engine::SceneObject& object = Engine::Instantiate(content_.LoadTemplate("templates/Ball.template.json"),
                                                          Vector3::zero, Engine::Quaternion::Euler({0, 90, 0}));
        Ball& ball = *object.GetComponent<Ball>();
        ball.Launch();
        // All balls share this counter, so with several in a test it tells how many deaths were
        // raised, not whose.
        ball.Died.Subscribe(this, [this] { ++died_; });
        return ball;
    }
    static Engine::Collider& ColliderOf(Ball& ball) { return *ball.GetComponent<Engine::Collider>(); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine().Tick(kStep);
    }

    Engine::ContentDatabase& content_;
    int died_ = 0;
};

TEST_F(ObstaclesTest, APhysicsZoneCountsEachBallOnceAndOverlappingZonesHoldPhysicsUntilTheLastIsLeft) {
    PhysicsSwitcher& first = Zone("First");
    PhysicsSwitcher& second = Zone("Second");
    Ball& ball = LaunchedBall();
    first.OnTriggerEnter(ColliderOf(ball));
    // Entering twice and leaving once must empty the zone. If entries were counted instead of
    // balls, one would remain after the single exit.
    first.OnTriggerEnter(ColliderOf(ball));
    EXPECT_EQ(first.BallsInside().size(), 1u) << "a second entry adds nothing";
    second.OnTriggerEnter(ColliderOf(ball));
    // A ball flies by its own movement while kinematic; a zone makes it non-kinematic, so the
    // physics world moves it.
    EXPECT_FALSE(ball.Rigidbody()->isKinematic());

    first.OnTriggerExit(ColliderOf(ball));
    EXPECT_TRUE(first.BallsInside().empty());
    EXPECT_FALSE(ball.Rigidbody()->isKinematic()) << "still inside the second zone";
    second.OnTriggerExit(ColliderOf(ball));
    EXPECT_TRUE(ball.Rigidbody()->isKinematic());
    // Each zone withdraws its hold on the ball only if the ball is listed inside, so a stray exit
    // cannot upset the balance between zones.
    second.OnTriggerExit(ColliderOf(ball));
    EXPECT_TRUE(ball.Rigidbody()->isKinematic()) << "an exit of a ball not inside withdraws nothing";
}

TEST_F(ObstaclesTest, ASpikeKillsAndKillsAgainABallUnderPhysics) {
    PhysicsSwitcher& zone = Zone("Zone");
    Engine::SceneObject& spike = Place("Spike", R"({"type": "Engine.BoxCollider", "fields": {"isTrigger": true}},
                                                   {"type": "Core.Obstacles.Spike"})");
    Ball& ball = LaunchedBall();
    // The zone is entered first, so the ball is already under physics when it dies. Without that
    // it would not fall under gravity afterwards.
    zone.OnTriggerEnter(ColliderOf(ball));
    auto& spikeComponent = *spike.GetComponent<Core::Obstacles::Spike>();
    spikeComponent.OnTriggerEnter(ColliderOf(ball));
    EXPECT_TRUE(ball.IsDead());
    const Vector3 before = ball.transform().position();
    // Five steps are 0.1 s, enough for gravity to lower the ball measurably.
    Step(5);
    EXPECT_LT(ball.transform().position().y, before.y) << "the dead ball is still simulated";
    spikeComponent.OnTriggerEnter(ColliderOf(ball));
    // Died is raised for each hit, including one on a ball already dead, so its subscribers have
    // to cope with a repeat.
    EXPECT_EQ(died_, 2);
}

TEST_F(ObstaclesTest, AFanPushesTheBallsInItsZoneAlongItsUpMassIndependentlyAndTurnsItsBlades) {
    Engine::SceneObject& fan = Place("Fan", R"({"type": "Engine.BoxCollider", "fields": {"isTrigger": true}},
        {"type": "Core.Obstacles.PhysicsSwitcher"},
        {"type": "Core.Obstacles.Fan", "fields": {"_windPower": 8, "_rotationPeriod": 1, "_rotatingFan": {"ref": "Blades"}}})",
                                     R"([{"name": "Blades"}])");
    Ball& light = LaunchedBall();
    Ball& heavy = LaunchedBall();
    // A wind applied as a plain force would barely move this ball. Equal speeds for both show that
    // it works as an acceleration.
    heavy.Rigidbody()->SetMass(50);
    auto& zone = *fan.GetComponent<PhysicsSwitcher>();
    zone.OnTriggerEnter(ColliderOf(light));
    zone.OnTriggerEnter(ColliderOf(heavy));
    // 25 steps are 0.5 s, which serves both checks: the speed gained and half of the one-second
    // rotation period.
    Step(25);
    // With a gravity of -9.81, for example, this is 8 - 9.81 = -1.81, and half a second gives
    // about -0.9. The balls still fall, only more slowly, so both accelerations show in the
    // result.
    const float expected = 8.0f + Engine::Physics::gravity().y;  // wind up, gravity down
    EXPECT_NEAR(light.Rigidbody()->velocity().y, expected * 25 * kStep, 0.05f);
    EXPECT_NEAR(heavy.Rigidbody()->velocity().y, light.Rigidbody()->velocity().y, 1e-3f);
    const Engine::Transform& blades = fan.transform().GetChild(0);
    // Half a turn is the same orientation in either direction, so the sense of rotation is left
    // open. A full period would prove nothing, because the blades would be back at their start.
    EXPECT_NEAR(Engine::Quaternion::Angle(blades.localRotation(), Engine::Quaternion::Euler({0, 180, 0})), 0, 2.0f)
        << "half a turn in half a period";
}

TEST_F(ObstaclesTest, ATrampolineSquashesItsModelOnEveryBump) {
    Engine::SceneObject& trampoline = Place("Trampoline", R"({"type": "Engine.BoxCollider", "fields": {"isTrigger": true}},
        {"type": "Core.Rubber.BallReflector", "fields": {"_boxCollider": {"ref": "."}}},
        {"type": "Core.Obstacles.TrampolineBump", "fields": {"_modelTransform": {"ref": "Model"}}})",
                                            R"([{"name": "Model", "transform": {"scale": [3, 3, 3]}}])");
    Ball& ball = LaunchedBall();
    // The test calls the reflector alone; the squash that follows shows that TrampolineBump reacts
    // to the reflector's bump.
    trampoline.GetComponent<Core::Rubber::BallReflector>()->OnTriggerEnter(ColliderOf(ball));
    const Engine::Transform& model = trampoline.transform().GetChild(0);
    // Two frames of 0.05 s reach the deepest squash, 3 down to 2.8, at 0.1 s, and two more bring
    // the model back at 0.2 s.
    engine().Tick(0.05f);
    engine().Tick(0.05f);
    EXPECT_NEAR(model.localScale().x, 2.8f, 0.01f);
    engine().Tick(0.05f);
    engine().Tick(0.05f);
    EXPECT_NEAR(model.localScale().x, 3.0f, 0.01f);
}

// One cycle lasts 3 s: 1 s across, 0.5 s of rest, 1 s back and 0.5 s of rest. For "Left" the
// checks fall at 0.5 s (x = 0), 1.25 s (10), 2.75 s (-10) and 3.25 s, a quarter into the second
// cycle, where x = -10 + 20 * 0.25 = -5.
TEST_F(ObstaclesTest, AMovingPlatformSlidesBetweenItsEdgesAndRestsAtEach) {
    struct Case {
        const char* side;
        float first;
        float second;
    };
    for (const Case c : {Case{"Left", -10, 10}, Case{"Right", 10, -10}}) {
        SCOPED_TRACE(c.side);
        Engine::SceneObject& platform =
            Place(std::string("Platform") + c.side,
                  R"({"type": "Core.Obstacles.MovingPlatform", "fields": {"_startSide": ")" + std::string(c.side) +
                      R"(", "_movingPart": {"ref": "Part"}}})",
                  R"([{"name": "Part", "transform": {"position": [0, 2, 1]}}])");
        const Engine::Transform& part = platform.transform().GetChild(0);
        // Checked before time runs: the start side has already replaced the template's x of 0,
        // while y keeps its 2.
        EXPECT_FLOAT_EQ(part.localPosition().x, c.first);
        EXPECT_FLOAT_EQ(part.localPosition().y, 2);
        RunFor(0.5f);
        EXPECT_NEAR(part.localPosition().x, 0, 0.1f) << "linear: half way at half the move";
        RunFor(0.75f);
        EXPECT_NEAR(part.localPosition().x, c.second, 1e-3f) << "resting at the far edge";
        RunFor(1.5f);
        EXPECT_NEAR(part.localPosition().x, c.first, 1e-3f) << "back, resting";
        RunFor(0.5f);
        EXPECT_NEAR(part.localPosition().x, c.first + (c.second - c.first) * 0.25f, 0.1f) << "a quarter into the next cycle";
    }
}

// The same components with balls flying into them through the physics world:
// the trigger calls come from the world's steps, never by hand.
class ObstaclesInFlightTest : public ObstaclesTest {
protected:
    // A shipped ball launched from `position` along `direction` at the shipped speed.
    Ball& FlyingBall(const Vector3& position, const Vector3& direction) {
        Engine::SceneObject& object = Engine::Instantiate(content_.LoadTemplate("templates/Ball.template.json"),
                                                          position, Engine::Quaternion::LookRotation(direction));
        Ball& ball = *object.GetComponent<Ball>();
        ball.Launch();
        ball.Died.Subscribe(this, [this] { ++died_; });
        return ball;
    }
};

TEST_F(ObstaclesInFlightTest, ABallFlyingThroughAPhysicsZoneIsSimulatedOnlyWhileInside) {
    PhysicsSwitcher& zone = Zone("Zone");
    zone.transform().SetLocalScale({4, 4, 4});
    Ball& ball = FlyingBall({45, 50, 0}, Vector3::right);
    bool simulatedInside = false;
    for (int step = 0; step < 60; ++step) {
        Step();
        const float x = ball.transform().position().x;
        // The checks keep away from the zone's faces. Between 47.5 and 48.5 the ball may be just
        // entering, and the step of the switch depends on its size, so nothing is asserted there.
        // One simulated step inside is enough to set the flag.
        if (x > 48.5f && x < 51.5f) simulatedInside |= !ball.Rigidbody()->isKinematic();
        if (x < 47.5f) {
            EXPECT_TRUE(ball.Rigidbody()->isKinematic()) << "before the zone, at step " << step;
        }
    }
    EXPECT_TRUE(simulatedInside);
    // The ball starts at x = 45 and has 60 steps, 1.2 s, to pass the zone around 50 and come out
    // beyond 53.
    EXPECT_GT(ball.transform().position().x, 53) << "it flew on through";
    EXPECT_TRUE(ball.Rigidbody()->isKinematic()) << "its own flight again after leaving";
    EXPECT_TRUE(zone.BallsInside().empty());
}

TEST_F(ObstaclesInFlightTest, AFanLiftsTheBallsBlownThroughItsZone) {
    Place("Fan", R"({"type": "Engine.BoxCollider", "fields": {"isTrigger": true, "size": [6, 6, 6]}},
        {"type": "Core.Obstacles.PhysicsSwitcher"},
        {"type": "Core.Obstacles.Fan", "fields": {"_windPower": 20, "_rotatingFan": {"ref": "Blades"}}})",
          R"([{"name": "Blades"}])");
    Ball& ball = FlyingBall({45, 50, 0}, Vector3::right);
    // Starts at the launch height, so a ball that never dips must still end above 50.2 to pass.
    float lowest = 50;
    float risingSpeed = -100;
    for (int step = 0; step < 30; ++step) {
        Step();
        lowest = std::min(lowest, ball.transform().position().y);
        // Speed is sampled only while the physics world moves the ball. The starting value of -100
        // lies far below the speeds expected here, so the first sample replaces it.
        if (!ball.Rigidbody()->isKinematic()) risingSpeed = std::max(risingSpeed, ball.Rigidbody()->velocity().y);
    }
    EXPECT_GT(risingSpeed, 1) << "the wind beats gravity inside the zone";
    EXPECT_GT(ball.transform().position().y, lowest + 0.2f) << "the ball climbed again";
}

TEST_F(ObstaclesInFlightTest, ASpikeKillsTheBallThatFliesIntoIt) {
    Place("Spike", R"({"type": "Engine.BoxCollider", "fields": {"isTrigger": true, "size": [1, 4, 4]}},
                      {"type": "Core.Obstacles.Spike"})");
    // The spike's box is 4 high around y = 50 and ends at 52, so a ball at 58 passes well above
    // it. It also keeps the death count honest: exactly one of the two balls may add to died_.
    Ball& missing = FlyingBall({45, 58, 0}, Vector3::right);
    Ball& ball = FlyingBall({45, 50, 0}, Vector3::right);
    Step(40);
    EXPECT_TRUE(ball.IsDead());
    EXPECT_FALSE(missing.IsDead()) << "a ball passing above it lives";
    EXPECT_EQ(died_, 1);
}

TEST_F(ObstaclesInFlightTest, ATrampolineThrowsAFallingBallBackUpAndSquashesItsModel) {
    Engine::SceneObject& trampoline = Place("Trampoline", R"({"type": "Engine.BoxCollider", "fields": {"isTrigger": true, "size": [4, 0.5, 4]}},
        {"type": "Core.Rubber.BallReflector", "fields": {"_boxCollider": {"ref": "."}}},
        {"type": "Core.Obstacles.TrampolineBump", "fields": {"_modelTransform": {"ref": "Model"}}})",
                                            R"([{"name": "Model", "transform": {"scale": [3, 3, 3]}}])");
    const Engine::Transform& model = trampoline.transform().GetChild(0);
    // Dropped from 53 onto a box whose top is at 50.25. The 40 steps, 0.8 s, have to cover the
    // fall, the bump and the climb back above 51.
    Ball& ball = FlyingBall({50, 53, 0}, Vector3::down);
    // The squash is over long before the loop ends, so the smallest scale is recorded at each
    // step; the final scale alone would show no bump.
    float smallest = 3;
    for (int step = 0; step < 40; ++step) {
        Step();
        smallest = std::min(smallest, model.localScale().x);
    }
    EXPECT_GT(ball.Velocity().y, 0) << "thrown back up";
    EXPECT_GT(ball.transform().position().y, 51);
    EXPECT_LT(smallest, 2.9f) << "the model squashed on the bump";
    EXPECT_NEAR(model.localScale().x, 3.0f, 1e-3f) << "and came back";
}

TEST_F(ObstaclesInFlightTest, AMovingPlatformsReflectorTurnsBallsWhereItIsAndNotWhereItWas) {
    Place("Platform", R"({"type": "Core.Obstacles.MovingPlatform", "fields": {"_movingPart": {"ref": "Part"}}})",
          R"([{"name": "Part", "components": [
                {"type": "Engine.BoxCollider", "fields": {"isTrigger": true, "size": [4, 0.5, 4]}},
                {"type": "Core.Rubber.BallReflector", "fields": {"_boxCollider": {"ref": "Part"}}}]}])");
    // Starting on the left, the part reaches the right edge at 1 s and rests there until 1.5 s.
    Step(45);
    Ball& atRight = FlyingBall({60, 53, 0}, Vector3::down);
    // The platform's left edge is at world x = 50 - 10 = 40, so this ball falls exactly where the
    // part began. A collider left behind at the start would turn it back.
    Ball& atLeft = FlyingBall({40, 53, 0}, Vector3::down);
    // Ends at 1.3 s, while the part is still resting on the right, so the bounce comes from a
    // platform at rest.
    Step(20);
    EXPECT_GT(atRight.Velocity().y, 0) << "turned by the resting platform";
    EXPECT_LT(atLeft.Velocity().y, 0) << "nothing left where the platform started";
    // The box would have reached down to 49.75, so a ball below 49 has passed right through that
    // place.
    EXPECT_LT(atLeft.transform().position().y, 49);
}

}  // namespace
