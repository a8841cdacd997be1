/*
 * Starts tweens on transforms, lets the time run and compares position, scale or rotation with the
 * expected result. The cases use a child under a shifted parent so that world and local targets
 * cannot be confused. Rotation by an angle is checked apart from rotation to a target, since whole
 * turns vanish in a quaternion. The last test destroys the target in mid-tween and expects neither
 * completion nor an error.
 */
#include "Engine/Tweening/TransformTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/TweenManager.h"
#include "Support/EngineTest.h"

namespace {

namespace Tweening = Engine::Tweening;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Kestrow::Easing::Ease;
using Tweening::LoopType;

using TransformTweensTest = EngineTest;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TransformTweensTest, EachShortcutMovesItsOwnPartOfTheTransform) {
    struct Case {
        std::string name;
        std::function<void(Transform&)> start;
        std::function<void(Transform&)> check;
    };
    // The parent stands at x = 10 and the child starts at local {1, 2, 3}. MoveTo must therefore
    // reach a local x of -6 to stand at world x 4, while LocalMoveTo ends at local x 4. The
    // single-axis cases also check that the other components keep their old values.
    const std::vector<Case> cases = {
        {"MoveTo", [](Transform& t) { Tweening::MoveTo(t, {4, 5, 6}, 0.5f); },
         [](Transform& t) { ExpectNear(t.position(), {4, 5, 6}); }},
        {"LocalMoveTo", [](Transform& t) { Tweening::LocalMoveTo(t, {4, 5, 6}, 0.5f); },
         [](Transform& t) { ExpectNear(t.localPosition(), {4, 5, 6}); }},
        {"LocalMoveX", [](Transform& t) { Tweening::LocalMoveX(t, 4, 0.5f); },
         [](Transform& t) { ExpectNear(t.localPosition(), {4, 2, 3}); }},
        {"ScaleTo", [](Transform& t) { Tweening::ScaleTo(t, Vector3{2, 3, 4}, 0.5f); },
         [](Transform& t) { ExpectNear(t.localScale(), {2, 3, 4}); }},
        {"ScaleX", [](Transform& t) { Tweening::ScaleX(t, 0.5f, 0.5f); },
         [](Transform& t) { ExpectNear(t.localScale(), {0.5f, 1, 1}); }},
        {"LocalRotateTo", [](Transform& t) { Tweening::LocalRotateTo(t, Quaternion::Euler(0, 90, 0), 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localRotation(), Quaternion::Euler(0, 90, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
        parent.transform().SetPosition({10, 0, 0});
        Engine::SceneObject& child = parent.CreateChild("Child");
        child.transform().SetLocalPosition({1, 2, 3});
        c.start(child.transform());
        // A little longer than the 0.5 s tweens, so each one has ended before its check.
        RunFor(0.6f);
        c.check(child.transform());
    }
}

TEST_F(TransformTweensTest, AnAxisTweenLeavesTheOtherAxesToOthers) {
    Transform& transform = Engine::SceneObject::Create("Platform").transform();
    Tweening::LocalMoveX(transform, 4, 1);
    RunFor(0.5f);
    // Written halfway through the tween: y must survive the remaining writes, so the tween may not
    // restore a position remembered from its start.
    transform.SetLocalPosition({transform.localPosition().x, 7, 0});
    RunFor(0.5f);
    ExpectNear(transform.localPosition(), {4, 7, 0});
}

TEST_F(TransformTweensTest, LocalRotateByTurnsBeyond360AfterTheStartRotation) {
    Transform& fan = Engine::SceneObject::Create("Fan").transform();
    const Quaternion start = Quaternion::Euler(30, 0, 0);
    fan.SetLocalRotation(start);
    // 720 degrees is the same orientation as no turn at all, so the tween has to interpolate the
    // angle and not the rotation. At 0.75 s the angle is 540 degrees, applied after the start
    // rotation and so around the fan's own up axis.
    Tweening::LocalRotateBy(fan, Vector3::up, 720, 1).SetEase(Ease::Linear);
    RunFor(0.75f);
    EXPECT_EQ(fan.localRotation(), start * Quaternion::AngleAxis(540, Vector3::up));
}

TEST_F(TransformTweensTest, AnEndlessSpinComesBackToTheStartEveryLoopWithoutDrift) {
    Transform& fan = Engine::SceneObject::Create("Fan").transform();
    const Quaternion start = Quaternion::Euler(0, 0, 15);
    fan.SetLocalRotation(start);
    Tweening::LocalRotateBy(fan, Vector3::up, -360, 0.4f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    // 100.1 / 0.4 is 250.25 loops, and a quarter of -360 is -90 degrees. A small error added in
    // each loop would have piled up 250 times by now.
    RunFor(100.1f);  // 250 loops and a quarter
    EXPECT_EQ(fan.localRotation(), start * Quaternion::AngleAxis(-90, Vector3::up));
}

TEST_F(TransformTweensTest, ATweenOnADestroyedTransformEndsQuietly) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Doomed");
    bool completed = false;
    const Tweening::Tween tween =
        Tweening::MoveTo(object.transform(), {5, 0, 0}, 1).OnComplete([&] { completed = true; });
    RunFor(0.25f);
    Engine::Destroy(object);
    Tick();
    Tick();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine().GetSubsystem<Tweening::TweenManager>().PlayingCount(), 0u);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
