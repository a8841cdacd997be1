/*
 * Checks which colliders a ray cast meets, in what order and at which points. RaycastTest lines up
 * a blocker, a pin and a trigger plane along one camera ray, and its tests vary the layer mask,
 * the distance limit, the buffer size and the placement. ColliderShapeTest builds one shape per
 * parameter and meets it with a fixed ray along the x axis. No physics step runs before a cast, so
 * queries must see objects as they have just been set up or moved.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "PhysicsScene.h"

using Engine::Physics;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// These are layer numbers, not masks: SetLayer takes them directly, while a query needs them
// shifted, so kLevel becomes 1 << 8 = 256.
constexpr int kWater = 4;
constexpr int kLevel = 8;

// The ray from a camera at `eye` looking along +z through the screen point
// at the fractions (x, y) of the screen's width and height.
Ray RayFromCamera(const Vector3& eye, float x, float y) {
    SceneObject& object = SceneObject::Create("Camera");
    object.transform().SetPosition(eye);
    const auto& camera = object.AddComponent<Engine::Camera>();
    return camera.ScreenPointToRay(
        Engine::Vector2{x * static_cast<float>(camera.pixelWidth()), y * static_cast<float>(camera.pixelHeight())});
}

// Along the ray through a screen point: a blocker on the water layer at 5, a
// pin at 10, and the manipulation plane (a thin trigger) across z = 5.
class RaycastTest : public PhysicsTests::PhysicsTest {
protected:
    // The other objects are placed with ray.GetPoint, so they stay on the ray whatever direction
    // the camera's projection gives it.
    RaycastTest() : ray(RayFromCamera({0, 0, -10}, 0.775f, 0.68f)) {
        blocker = &Ball("Blocker", ray.GetPoint(5), 0.5f, false, PhysicsTests::Body::None);
        blocker->SetLayer(kWater);
        pin = &Ball("Pin", ray.GetPoint(10), 0.5f, false, PhysicsTests::Body::None);
        pin->SetLayer(kLevel);
        pin->SetTag("Pin");
        SceneObject& plane = Box("Plane", {0, 0, 5}, {100, 100, 0.1f}, true);
        plane.SetLayer(kLevel);
        plane.SetTag("ManipulationPlane");
        Box("Elsewhere", {30, 0, 0}, {1, 1, 1}, true);
    }

    Ray ray;
    SceneObject* blocker;
    SceneObject* pin;
    std::array<RaycastHit, 10> hits;
};

TEST_F(RaycastTest, AllHitsComeNearestFirstOnTheMaskedLayersWithTheirTagsAndTheRestIsCleared) {
    // A real collider is put in an entry beyond the two expected hits; without it, the check that
    // the rest is cleared would pass on entries that were empty from the start.
    hits[5].collider = Physics::Raycast(ray, 100, Physics::AllLayers)->collider;
    const int count = Physics::RaycastNonAlloc(ray, hits, 100, 1 << kLevel);

    ASSERT_EQ(count, 2);
    EXPECT_EQ(hits[0].collider->sceneObject().tag(), "Pin");
    // The ray passes through the pin's centre at 10, so it meets the surface one radius earlier,
    // at 9.5, and head on, which makes the normal the exact opposite of the ray's direction.
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(hits[0].normal, ray.direction), -1, 1e-3f);
    EXPECT_TRUE(hits[1].collider->sceneObject().CompareTag("ManipulationPlane"));
    // The plane is 0.1 thick around z = 5, so its near face lies at 4.95.
    EXPECT_NEAR(hits[1].point.z, 4.95f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(ray.GetPoint(hits[1].distance), hits[1].point), 0, 1e-4f);
    for (std::size_t i = 2; i < hits.size(); ++i) EXPECT_FALSE(hits[i].collider) << i;
}

TEST_F(RaycastTest, TheNearestHitHonoursMaskAndDistance) {
    struct Case {
        int mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
    };
    // The limits are measured to the surface, not the centre: the pin begins at 9.5, so 9 is too
    // short, and the blocker begins at 4.5, so 4 is too short. A mask of 0 selects no layer at
    // all.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, Physics::Infinity, "Blocker"},
        {1 << kLevel, 100, "Pin"},
        {1 << kLevel, 9, nullptr},
        {1 << kWater, 4, nullptr},
        {0, 100, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.mask) + " within " + std::to_string(test.maxDistance));
        const auto hit = Physics::Raycast(ray, test.maxDistance, test.mask);
        ASSERT_EQ(hit.has_value(), test.expected != nullptr);
        if (hit) {
            EXPECT_EQ(hit->collider->name(), test.expected);
        }
    }
}

TEST_F(RaycastTest, AShortBufferTakesTheNearestHits) {
    std::array<RaycastHit, 2> two;
    // Blocker, pin and plane all lie on the ray, but the count stops at the buffer's size and it
    // is the farthest hit that is dropped.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, two, 100, Physics::AllLayers), 2);
    EXPECT_EQ(two[0].collider->name(), "Blocker");
    EXPECT_EQ(two[1].collider->name(), "Pin");
}

TEST_F(RaycastTest, TheIgnoreRaycastLayerIsLeftOutByDefaultAndMovedCollidersAreHitWhereTheyAreNow) {
    blocker->SetLayer(Engine::LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_EQ(Physics::Raycast(ray)->collider->name(), "Pin");
    // Three units up takes the pin, of radius 0.5, off the ray. The next cast comes without a step
    // in between, so it must pick up the new transform by itself.
    pin->transform().SetPosition(pin->transform().position() + Vector3{0, 3, 0});
    EXPECT_EQ(Physics::Raycast(ray)->collider->name(), "Plane");
}

struct ShapeCase {
    const char* name;
    std::function<void(SceneObject&)> build;
    float surfaceX;  // where a ray along -x from x = 10 meets it
};

class ColliderShapeTest : public PhysicsTests::PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapeTest, CentresAndSizesAreLocalAndScaleWithTheObject) {
    SceneObject& object = SceneObject::Create("Shape");
    GetParam().build(object);
    // The ray starts outside every shape and travels towards -x, so it meets the side facing +x,
    // whose normal has x = 1.
    const auto hit = Physics::Raycast(Ray({10, 0, 0}, Vector3::left));
    ASSERT_TRUE(hit.has_value());
    // Bullet meets curved sides to within about a thousandth.
    EXPECT_NEAR(hit->point.x, GetParam().surfaceX, 2e-3f);
    EXPECT_NEAR(hit->normal.x, 1, 1e-3f);
}

// Expected surfaces, using the default box size of 1 and capsule radius of 0.5: the scaled box has
// its centre at 2 * 2 = 4 and half its width is 1, giving 5. The sphere's radius 1 grows by the
// largest scale, 3. The capsule along x reaches half its height, 1.5, but along z only its radius,
// 0.5, faces the ray. The resized box is 8 wide under a parent scaled by 0.5 after the collider
// was added, giving 4 * 0.5 = 2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapeTest,
    ::testing::Values(ShapeCase{"ScaledBoxWithCentre",
                                [](SceneObject& object) {
                                    object.transform().SetLocalScale({2, 2, 2});
                                    object.AddComponent<Engine::BoxCollider>().SetCenter({2, 0, 0});
                                },
                                5},
                      ShapeCase{"SphereTakesTheLargestScale",
                                [](SceneObject& object) {
                                    object.transform().SetLocalScale({1, 3, 1});
                                    object.AddComponent<Engine::SphereCollider>().SetRadius(1);
                                },
                                3},
                      ShapeCase{"CapsuleAlongX",
                                [](SceneObject& object) {
                                    auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
                                    capsule.SetDirection(0);
                                    capsule.SetHeight(3);
                                },
                                1.5f},
                      ShapeCase{"CapsuleAlongZ",
                                [](SceneObject& object) {
                                    auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
                                    capsule.SetDirection(2);
                                    capsule.SetHeight(3);
                                },
                                0.5f},
                      ShapeCase{"ResizedAfterEnabling",
                                [](SceneObject& object) {
                                    auto& box = object.AddComponent<Engine::BoxCollider>();
                                    object.transform().SetParent(&SceneObject::Create("Scaled").transform());
                                    object.transform().parent()->SetLocalScale({0.5f, 1, 1});
                                    box.SetSize({8, 1, 1});
                                },
                                2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
