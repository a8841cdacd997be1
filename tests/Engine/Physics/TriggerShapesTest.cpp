// Trigger contacts are exact for every pair of collider kinds: a table of
// shapes placed just inside and just outside touching distance of a static
// trigger, each on a kinematic body, stepped once.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "PhysicsScene.h"

using Engine::SceneObject;
using Engine::Vector3;

namespace {

enum class Kind { Sphere, Box, Capsule };

// How `size` is read depends on `kind`, so a sphere's y and z are ignored and a capsule's z is a
// direction index rather than a length.
struct ShapeCase {
    Kind kind;
    Vector3 size;         // sphere: radius in x; box: size; capsule: radius, height, direction
    Vector3 turn{};       // Euler angles of the object
    Vector3 center{};
};

struct OverlapCase {
    const char* name;
    ShapeCase trigger;
    ShapeCase body;
    Vector3 bodyPosition;
    bool overlaps;
};

// Adds the collider that `shape` describes and turns the whole object, not just the collider. Each
// branch sets the sizes that only its kind has, then leaves a base pointer behind so that centre
// and trigger flag are set in one place. A new Kind needs a branch here, or that pointer stays
// null when it is used.
void AddShape(SceneObject& object, const ShapeCase& shape, bool trigger) {
    object.transform().SetRotation(Engine::Quaternion::Euler(shape.turn));
    Engine::Collider* collider = nullptr;
    switch (shape.kind) {
    case Kind::Sphere: {
        auto& sphere = object.AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(shape.size.x);
        collider = &sphere;
        break;
    }
    case Kind::Box: {
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(shape.size);
        collider = &box;
        break;
    }
    case Kind::Capsule: {
        auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(shape.size.x);
        capsule.SetHeight(shape.size.y);
        capsule.SetDirection(static_cast<int>(shape.size.z));
        collider = &capsule;
        break;
    }
    }
    collider->SetCenter(shape.center);
    collider->SetIsTrigger(trigger);
}

const ShapeCase kUnitBox{Kind::Box, {2, 2, 2}};
const ShapeCase kBall{Kind::Sphere, {0.5f, 0, 0}};
// Radius 0.25, height 2 along y: the segment runs from -0.75 to 0.75.
const ShapeCase kUpright{Kind::Capsule, {0.25f, 2, 1}};
// Direction 0 lays the capsule along x, so its segment runs from x = -0.75 to 0.75 and its ends
// reach -1 and 1.
const ShapeCase kLying{Kind::Capsule, {0.25f, 2, 0}};

const OverlapCase kCases[] = {
    {"balls just touching", kBall, kBall, {0.98f, 0, 0}, true},
    {"balls just apart", kBall, kBall, {1.02f, 0, 0}, false},
    {"ball at a box face", kUnitBox, kBall, {1.48f, 0, 0}, true},
    {"ball off a box face", kUnitBox, kBall, {1.52f, 0, 0}, false},
    {"ball near a box corner", kUnitBox, kBall, {1.3f, 1.3f, 0}, true},
    {"ball in the box corner's bounds only", kUnitBox, kBall, {1.4f, 1.4f, 0}, false},
    {"ball at a turned box's edge", {Kind::Box, {2, 2, 2}, {0, 0, 45}}, kBall, {1.89f, 0, 0}, true},
    {"ball off a turned box's edge", {Kind::Box, {2, 2, 2}, {0, 0, 45}}, kBall, {1.95f, 0, 0}, false},
    {"ball at a capsule's end", kUpright, kBall, {0, 1.48f, 0}, true},
    {"ball off a capsule's end", kUpright, kBall, {0, 1.52f, 0}, false},
    {"ball at a capsule's side", kUpright, kBall, {0.73f, 0.5f, 0}, true},
    {"ball off a capsule's side", kUpright, kBall, {0.77f, 0.5f, 0}, false},
    {"lying capsule along a box's top", kUnitBox, kLying, {0, 1.23f, 0}, true},
    {"lying capsule above a box", kUnitBox, kLying, {0, 1.27f, 0}, false},
    {"capsule end at a box face", kUnitBox, kLying, {1.98f, 0, 0}, true},
    {"capsule end off a box face", kUnitBox, kLying, {2.02f, 0, 0}, false},
    {"capsule across a box corner", kUnitBox, {Kind::Capsule, {0.25f, 4, 0}, {0, 0, -45}}, {1.1f, 1.1f, 0}, true},
    {"capsule past a box corner", kUnitBox, {Kind::Capsule, {0.25f, 4, 0}, {0, 0, -45}}, {1.3f, 1.3f, 0}, false},
    {"crossed capsules", kUpright, kLying, {0, 0.5f, 0.48f}, true},
    {"capsules crossing apart", kUpright, kLying, {0, 0.5f, 0.52f}, false},
    {"boxes face to face", kUnitBox, {Kind::Box, {1, 1, 1}}, {1.48f, 0.9f, 0}, true},
    {"boxes apart", kUnitBox, {Kind::Box, {1, 1, 1}}, {1.52f, 0.9f, 0}, false},
    {"turned box's corner at a box face", kUnitBox, {Kind::Box, {1, 1, 1}, {0, 0, 45}}, {1.69f, 0, 0}, true},
    {"turned box's corner off a box face", kUnitBox, {Kind::Box, {1, 1, 1}, {0, 0, 45}}, {1.73f, 0, 0}, false},
    // Crossed edges 2 * sqrt(2) apart: only the axis across both edges separates them.
    {"boxes edge to edge", {Kind::Box, {2, 2, 2}, {45, 0, 0}}, {Kind::Box, {2, 2, 2}, {0, 0, 45}}, {0, 2.80f, 0}, true},
    {"boxes edge past edge", {Kind::Box, {2, 2, 2}, {45, 0, 0}}, {Kind::Box, {2, 2, 2}, {0, 0, 45}}, {0, 2.86f, 0},
     false},
    {"ball off its body's centre, touching", kUnitBox, {Kind::Sphere, {0.5f, 0, 0}, {}, {0, 2, 0}}, {1.48f, -2, 0},
     true},
    {"ball off its body's centre, apart", kUnitBox, {Kind::Sphere, {0.5f, 0, 0}, {}, {0, 2, 0}}, {1.52f, -2, 0}, false},
};

class TriggerShapesTest : public PhysicsTests::PhysicsTest {};

TEST_F(TriggerShapesTest, EachPairOfKindsOverlapsExactly) {
    for (const OverlapCase& test : kCases) {
        SCOPED_TRACE(test.name);
        // The contact list is shared and the objects have the same names in each case, so entries
        // left from the case before would count as overlaps here.
        PhysicsTests::Contacts().clear();
        SceneObject& volume = SceneObject::Create("Volume");
        AddShape(volume, test.trigger, true);
        volume.AddComponent<PhysicsTests::ContactProbe>();
        SceneObject& mover = SceneObject::Create("Mover");
        mover.transform().SetPosition(test.bodyPosition);
        // The trigger has no body, and a pair without any body reports nothing, so the mover must
        // carry one. Being kinematic keeps it exactly where the table puts it.
        auto& body = mover.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        AddShape(mover, test.body, false);
        Step();
        EXPECT_EQ(!PhysicsTests::ContactsOf("Volume").empty(), test.overlaps);
        Engine::Destroy(volume);
        Engine::Destroy(mover);
        // Destroy takes effect at the end of a frame, so this step is what removes both objects.
        // Without it the next case would start with the old shapes still in place.
        Step();
    }
}

}  // namespace
