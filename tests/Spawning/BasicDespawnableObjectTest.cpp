/*
 * Checks how an object's active flag and its despawn events hang together. Spawn sets the pose and
 * switches the object on; Despawn switches it off and reports. Switching the object off also
 * disables the component, which reports by itself, so the number of events depends on the way
 * taken. The fixture collects the sender of each event in order to count them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Spawning/BasicDespawnableObject.h"
#include "Support/EngineTest.h"

namespace {

using Kestrow::Spawning::BasicDespawnableObject;
using Kestrow::Spawning::EmptyEventArgs;
using Kestrow::Spawning::IDespawnable;

class BasicDespawnableObjectTest : public EngineTest {
protected:
    BasicDespawnableObjectTest()
        : parent(Engine::SceneObject::Create("Parent")), object(parent.CreateChild("Coin")) {
        despawnable = &object.AddComponent<BasicDespawnableObject>();
        despawnable->SubscribeDespawned(this, [this](IDespawnable& sender, const EmptyEventArgs&) {
            senders.push_back(&sender);
        });
    }

    // Must stay ahead of object: members are initialized in the order of declaration, and object
    // is created as a child of parent.
    Engine::SceneObject& parent;
    Engine::SceneObject& object;
    BasicDespawnableObject* despawnable;
    std::vector<IDespawnable*> senders;
};

TEST_F(BasicDespawnableObjectTest, SpawnPlacesThenActivates) {
    object.SetActive(false);
    // Switching the object off has just reported a despawn; it is dropped so that the check at the
    // end covers Spawn alone.
    senders.clear();
    const Engine::Quaternion turn = Engine::Quaternion::Euler(0, 90, 0);
    despawnable->Spawn({1, 2, 3}, turn);
    EXPECT_TRUE(despawnable->IsSpawned());
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(object.transform().position(), Engine::Vector3(1, 2, 3));
    // Compared by angle with a small tolerance, as rounding may change the components of a stored
    // rotation slightly.
    EXPECT_TRUE(Engine::Quaternion::Angle(object.transform().rotation(), turn) < 1e-3f);
    EXPECT_TRUE(senders.empty());
}

TEST_F(BasicDespawnableObjectTest, DespawnDeactivatesAndReportsWithItselfAsSender) {
    despawnable->Despawn();
    EXPECT_FALSE(despawnable->IsSpawned());
    EXPECT_FALSE(object.activeSelf());
    // The deactivation disables the component, which despawns once more.
    EXPECT_EQ(senders, (std::vector<IDespawnable*>{despawnable, despawnable}));
}

TEST_F(BasicDespawnableObjectTest, DeactivatingTheObjectItselfDespawnsButDeactivatingAParentDoesNot) {
    // The object is now inactive in the scene, but its own flag is untouched, and that flag is
    // what decides here.
    parent.SetActive(false);
    EXPECT_TRUE(senders.empty());
    EXPECT_TRUE(despawnable->IsSpawned()) << "its own flag is still on";
    parent.SetActive(true);
    object.SetActive(false);
    // One event, where a call to Despawn gives two: here the disabling of the component is the
    // sole source.
    EXPECT_EQ(senders, (std::vector<IDespawnable*>{despawnable}));
}

TEST_F(BasicDespawnableObjectTest, AnUnsubscribedHandlerHearsNothing) {
    // The key is the same fixture pointer that the constructor subscribed with.
    despawnable->UnsubscribeDespawned(this);
    despawnable->Despawn();
    EXPECT_TRUE(senders.empty());
}

}  // namespace
