/*
 * Checks two components that despawn an object by themselves, one after a lifetime and one by
 * distance from an anchor. In most tests they sit on the object they watch, get their fields and
 * collaborators while it is inactive, and start when Spawn activates it. Time is then advanced in
 * steps that end just before and just after a limit, here 0.9 and 1.1 seconds around a limit of 1.
 * Missing collaborators are logged as errors and leave the component idle.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Spawning/AnchorDistanceDespawning.h"
#include "Spawning/BasicDespawnableObject.h"
#include "Spawning/SpawnAnchor.h"
#include "Spawning/TimeDespawning.h"
#include "Spawning/Support/AuthoredFields.h"
#include "Support/EngineTest.h"

namespace {

using Kestrow::Spawning::AnchorDistanceDespawning;
using Kestrow::Spawning::BasicDespawnableObject;
using Kestrow::Spawning::EmptyEventArgs;
using Kestrow::Spawning::IDespawnable;
using Kestrow::Spawning::SpawnAnchor;
using Kestrow::Spawning::TimeDespawning;
using SpawningTests::SetAuthored;

class DespawningTest : public EngineTest {
protected:
    // A despawnable object, inactive until spawned; it counts its despawns.
    BasicDespawnableObject& MakeDespawnable(const std::string& name) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        // Switched off before anything is added, so a component added later can be given its
        // fields and its collaborators before it is first enabled. The subscription also comes
        // after this and does not count it as a despawn.
        object.SetActive(false);
        auto& despawnable = object.AddComponent<BasicDespawnableObject>();
        despawnable.SubscribeDespawned(this, [this](IDespawnable&, const EmptyEventArgs&) { ++despawnedEvents; });
        return despawnable;
    }

    int despawnedEvents = 0;
};

TEST_F(DespawningTest, ALifetimeDespawnsOnceItHasPassedAndRestartsOnEachSpawn) {
    BasicDespawnableObject& coin = MakeDespawnable("Coin");
    auto& timer = coin.sceneObject().AddComponent<TimeDespawning>();
    SetAuthored(timer, "_lifetime", 1.0f);
    // Has to come before Spawn, which enables the timer; a timer enabled without a despawnable
    // logs an error.
    timer.Construct(&coin);
    coin.Spawn({}, Engine::Quaternion::identity);

    RunFor(0.9f);
    EXPECT_TRUE(coin.IsSpawned());
    RunFor(0.2f);
    EXPECT_FALSE(coin.IsSpawned());

    // Longer than a whole lifetime. If the old count ran on through this pause, the object would
    // be gone again before the 0.9 seconds after the next spawn were over.
    RunFor(2);
    coin.Spawn({}, Engine::Quaternion::identity);
    RunFor(0.9f);
    EXPECT_TRUE(coin.IsSpawned()) << "the lifetime counts from the new spawn";
    RunFor(0.2f);
    EXPECT_FALSE(coin.IsSpawned());
    EXPECT_TRUE(log().entries().empty());
}

TEST_F(DespawningTest, ALifetimeLeavesAnAlreadyDespawnedObjectAlone) {
    BasicDespawnableObject& coin = MakeDespawnable("Coin");
    coin.Spawn({}, Engine::Quaternion::identity);
    // The timer sits on an object of its own, because despawning the coin would switch off a timer
    // on the coin as well. This way it is still running when its 0.5 seconds are over and finds
    // the coin already despawned.
    Engine::SceneObject& watcher = Engine::SceneObject::Create("Watcher");
    watcher.SetActive(false);
    auto& timer = watcher.AddComponent<TimeDespawning>();
    SetAuthored(timer, "_lifetime", 0.5f);
    timer.Construct(&coin);
    watcher.SetActive(true);

    coin.Despawn();
    // One call to Despawn can report more than once, so the count is remembered and not assumed to
    // be 1.
    const int afterOwnDespawn = despawnedEvents;
    RunFor(1);
    EXPECT_EQ(despawnedEvents, afterOwnDespawn);
}

TEST_F(DespawningTest, WithoutCollaboratorsTheyLogAndDoNothing) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Loose");
    // The object is active, so the component is enabled as soon as it is added, before any
    // Construct, and logs its error at once.
    object.AddComponent<TimeDespawning>();
    object.AddComponent<AnchorDistanceDespawning>();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "Loose (Kestrow.Spawning.TimeDespawning) has no despawnable to despawn."));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Loose (Kestrow.Spawning.AnchorDistanceDespawning) has no "
                                                        "despawnable or no anchor to measure from."));
    log().Clear();
    // Long enough to pass any limit: the errors are not repeated and nothing else is logged.
    RunFor(100);
    EXPECT_TRUE(log().entries().empty());
}

struct DistanceCase {
    Engine::Vector3 position;
    bool despawns;
};

TEST_F(DespawningTest, DistanceFromTheAnchorCountsInTheHorizontalPlaneOnlyAfterTheMinimumLifetime) {
    // Offsets from the anchor against a limit of 10. The second has sqrt(36 + 64) = 10 and so lies
    // exactly on the limit, which counts as reached. The third is 9.9 away on the ground in spite
    // of its height of 500, and the fourth is 5 away.
    const DistanceCase cases[] = {
        {{10, 0, 0}, true},      // exactly the distance
        {{6, 0, 8}, true},       // the same distance diagonally
        {{0, 500, 9.9f}, false}, // height does not count
        {{3, -40, 4}, false},
    };
    auto& anchor = Engine::SceneObject::Create("Anchor").AddComponent<SpawnAnchor>();
    // Kept away from the origin so that a distance measured from the origin would give other
    // results. These whole numbers are exact in float, so the cases on the limit really meet it.
    anchor.transform().SetPosition({100, 7, -50});
    for (const DistanceCase& c : cases) {
        BasicDespawnableObject& rock = MakeDespawnable("Rock");
        auto& distance = rock.sceneObject().AddComponent<AnchorDistanceDespawning>();
        SetAuthored(distance, "_despawnDistance", 10.0f);
        SetAuthored(distance, "_minLifetime", 1.0f);
        distance.Construct(&rock, &anchor);
        // The second case, for example, spawns at (106, 7, -42). Spawning enables the component,
        // and the minimum lifetime counts from here.
        rock.Spawn(anchor.Position() + c.position, Engine::Quaternion::identity);

        RunFor(0.9f);
        EXPECT_TRUE(rock.IsSpawned()) << "within the minimum lifetime, at " << c.position.x << "," << c.position.z;
        RunFor(0.2f);
        // By now 1.1 seconds have passed, so the distance alone decides.
        EXPECT_EQ(rock.IsSpawned(), !c.despawns) << "at " << c.position.x << "," << c.position.y << ","
                                                  << c.position.z;
    }
}

}  // namespace
