#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "PhysicsScene.h"

using Engine::Collider;
using Engine::Ref;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;
using PhysicsTests::Body;

namespace {

// A crowd of balls and boxes (static, kinematic and simulated, triggers and
// solids) crammed into a small space, changed at random every step: colliders
// and objects disabled, re-enabled, destroyed (at the end of the frame or at
// once) and made anew, bodies added and removed, made kinematic or simulated,
// colliders made triggers or solids, objects moved, joints made and
// destroyed. Throughout, each side of each pair hears enter, stays and exit
// in that order; a collider that leaves ends its pairs with an exit to the
// other side and hears nothing more; and ray casts meet exactly the
// colliders in the world.
class WorldChangesTest : public PhysicsTests::PhysicsTest {
protected:
    static constexpr int kSlots = 14;

    struct Slot {
        Ref<SceneObject> object;
        std::string name;
    };

    WorldChangesTest() : random(20240611) {
        for (Slot& slot : slots) Make(slot);
    }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool Chance() { return Pick(2) == 0; }

    Vector3 SomePlace() { return {Uniform(-2, 2), Uniform(-2, 2), 0}; }

    void Make(Slot& slot) {
        slot.name = "Thing" + std::to_string(made++);
        const Body body = static_cast<Body>(Pick(3));
        SceneObject& object = Chance() ? Ball(slot.name, SomePlace(), Uniform(0.3f, 1), Chance(), body)
                                       : Box(slot.name, SomePlace(), {Uniform(0.5f, 2), Uniform(0.5f, 2), 1}, Chance(), body);
        slot.object = &object;
        removed.erase(slot.name);
    }

    // In the world: active, with its collider enabled.
    static bool InWorld(const SceneObject& object) {
        const Collider* collider = object.GetComponent<Collider>();
        return object.activeInHierarchy() && collider != nullptr && collider->enabled();
    }

    // Takes in the contacts noted since the last call and checks their order.
    void Take() {
        const auto& contacts = PhysicsTests::Contacts();
        for (; seen < contacts.size(); ++seen) {
            const std::string& entry = contacts[seen];
            SCOPED_TRACE(entry);
            const std::size_t colon = entry.find(": ");
            const std::size_t space = entry.find(' ', colon + 2);
            const std::string self = entry.substr(0, colon);
            const std::string kind = entry.substr(colon + 2, space - colon - 2);
            const std::string other = entry.substr(space + 1, entry.find(" @") - space - 1);
            EXPECT_FALSE(removed.contains(self)) << "a collider out of the world hears a contact";
            EXPECT_FALSE(removed.contains(other)) << "a collider out of the world is reported";
            const auto pair = std::make_pair(self, other);
            if (kind == "Enter") {
                EXPECT_TRUE(open.insert(pair).second) << "entered twice";
            } else if (kind == "Stay") {
                EXPECT_TRUE(open.contains(pair)) << "stay without enter";
            } else {
                EXPECT_EQ(open.erase(pair), 1u) << "exit without enter";
            }
        }
    }

    // `name` has left the world: its own pairs end silently, and no other
    // side may still count it as inside.
    void Left(const std::string& name) {
        removed.insert(name);
        std::erase_if(open, [&](const auto& pair) { return pair.first == name; });
        for (const auto& [self, other] : open) EXPECT_NE(other, name) << self << " got no exit from " << name;
    }

    void CheckRayCasts() {
        std::array<Engine::RaycastHit, kSlots + 4> hits;
        for (const Slot& slot : slots) {
            if (!slot.object) continue;
            const Vector3 at = slot.object->transform().position();
            const int count = Engine::Physics::RaycastNonAlloc(Engine::Ray({at.x, at.y, -20}, Vector3::forward), hits,
                                                               40, Engine::Physics::AllLayers);
            bool met = false;
            for (int i = 0; i < count; ++i) {
                const SceneObject& hit = hits[i].collider->sceneObject();
                EXPECT_TRUE(InWorld(hit)) << hit.name() << " is met by a ray but is out of the world";
                met = met || &hit == slot.object.get();
            }
            EXPECT_EQ(met, InWorld(*slot.object)) << slot.name;
        }
    }

    // One random change to `slot`, noting what leaves the world at once.
    // Returns the name of a collider that leaves at the end of the frame.
    std::string Change(Slot& slot) {
        if (!slot.object) {
            Make(slot);
            return {};
        }
        SceneObject& object = *slot.object;
        Collider* collider = object.GetComponent<Collider>();
        Rigidbody* body = object.GetComponent<Rigidbody>();
        const bool wasIn = InWorld(object);
        std::string leavesLater;
        switch (Pick(11)) {
        case 0: collider->SetEnabled(!collider->enabled()); break;
        case 1: object.SetActive(!object.activeSelf()); break;
        case 2:
            Engine::Destroy(object);
            if (wasIn) leavesLater = slot.name;
            break;
        case 3: Engine::DestroyImmediate(object); break;
        case 4: collider->SetIsTrigger(!collider->isTrigger()); break;
        case 5:
            if (body != nullptr) {
                Engine::Destroy(*body);
            } else {
                object.AddComponent<Rigidbody>().SetUseGravity(false);
            }
            break;
        case 6:
            if (body != nullptr) body->SetIsKinematic(!body->isKinematic());
            break;
        case 7:
            if (body != nullptr) {
                body->MovePosition(SomePlace());
            } else {
                object.transform().SetPosition(SomePlace());
            }
            break;
        case 8: {
            Slot& other = slots[Pick(kSlots)];
            if (body != nullptr && other.object && &other != &slot) {
                if (Rigidbody* connected = other.object->GetComponent<Rigidbody>()) {
                    object.AddComponent<Engine::HingeJoint>().SetConnectedBody(connected);
                }
            }
            break;
        }
        case 9:
            if (auto* joint = object.GetComponent<Engine::HingeJoint>()) Engine::Destroy(*joint);
            break;
        default: object.transform().SetPosition(object.transform().position() + Vector3{Uniform(-1, 1), 0, 0}); break;
        }
        if (!slot.object || (wasIn && !InWorld(*slot.object) && leavesLater.empty())) {
            Take();
            Left(slot.name);
        }
        return leavesLater;
    }

    std::mt19937 random;
    std::array<Slot, kSlots> slots;
    int made = 0;
    std::size_t seen = 0;
    std::set<std::pair<std::string, std::string>> open;
    std::set<std::string> removed;
};

TEST_F(WorldChangesTest, RandomChangesAtAnyTimeKeepContactsAndRayCastsConsistent) {
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Slot& slot = slots[Pick(kSlots)];
        const std::string leavesLater = Change(slot);
        for (const Slot& each : slots) {
            if (each.object && InWorld(*each.object)) removed.erase(each.name);
        }
        Step();
        Take();
        if (!leavesLater.empty()) Left(leavesLater);
        CheckRayCasts();
        if (HasFailure()) return;
    }
    for (Slot& slot : slots) {
        if (!slot.object) continue;
        slot.object->SetActive(false);
        Take();
        Left(slot.name);
    }
    EXPECT_TRUE(open.empty()) << open.size() << " pairs never ended";
    EXPECT_GT(seen, 1000u) << "too few contacts to tell";
}

}  // namespace
