/*
 * Fixes the order and timing of the hooks a component gets from waking to destruction. Recorder
 * and the types based on it write their hooks to the shared Journal, and the tests compare it with
 * the expected sequence after each step. The small components declared here cause the awkward
 * cases: creating or destroying objects from within a hook, throwing, and following an unset
 * reference. Waking happens inside the call that creates or activates an object, while Start, the
 * updates and queued destruction need a Tick.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Recorder.h"
#include "Support/EngineTest.h"

using CoreTests::Journal;
using CoreTests::Recorder;
using Strings = std::vector<std::string>;

namespace CoreTests {

// Instantiates `spawn` from its Awake and notes whether the copy was already awake.
class Spawner : public Engine::ScriptedComponent {
public:
    Engine::Ref<Engine::ObjectTemplate> spawn;
    void Awake() override {
        Engine::Instantiate(*spawn);
        // Written once Instantiate has returned, so entries of the copy that stand before it prove
        // that the copy woke within the call.
        Journal().push_back("Spawner.AfterInstantiate");
    }
};

// Creates a Recorder object during its first Update.
class LateCreator : public Engine::ScriptedComponent {
public:
    bool done = false;
    void Update() override {
        if (done) return;
        // Set before the creation, so that later frames add no further objects.
        done = true;
        Engine::SceneObject::Create("Late").AddComponent<Recorder>();
    }
};

class Thrower : public Engine::ScriptedComponent {
public:
    void Update() override { throw std::runtime_error("broken"); }
};

// Destroys its victim at once from its Start.
class StartKiller : public Engine::ScriptedComponent {
public:
    Engine::Ref<Engine::SceneObject> victim;
    void Start() override {
        Journal().push_back("Killer.Start");
        // The reference tests false when no victim was set or it is already gone. Destroying at
        // once, not at the end of the frame, takes the victim away while other Starts are still
        // due.
        if (victim) Engine::DestroyImmediate(*victim);
    }
};

// Follows a reference nothing set, every frame.
class Dangler : public Engine::ScriptedComponent {
public:
    Engine::Ref<Engine::Transform> target;
    // Going through the empty reference fails in every frame, which gives the engine the same
    // error to report again and again.
    void Update() override { target->SetPosition({0, 0, 0}); }
};

class FixedCounter : public Engine::ScriptedComponent {
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

}  // namespace CoreTests

// Spawner is the one type here that is set up inside a template, so spawn is registered: the value
// given there has to reach the instantiated copy. The other types are added to live objects and
// their fields set directly.
ENGINE_REGISTER_TYPE(CoreTests::Spawner, "CoreTests.Spawner")
    .Base<Engine::ScriptedComponent>()
    .Field("spawn", &CoreTests::Spawner::spawn);
ENGINE_REGISTER_TYPE(CoreTests::LateCreator, "CoreTests.LateCreator").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(CoreTests::Thrower, "CoreTests.Thrower").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(CoreTests::StartKiller, "CoreTests.StartKiller").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(CoreTests::Dangler, "CoreTests.Dangler").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(CoreTests::FixedCounter, "CoreTests.FixedCounter").Base<Engine::ScriptedComponent>();

namespace {

class LifecycleTest : public EngineTest {
protected:
    // The journal outlives a single test, so entries of an earlier one have to go before the next
    // begins.
    LifecycleTest() { Journal().clear(); }
};

// The children are added in the reverse of the expected order, so creation order alone could not
// pass. Each component also gets its OnEnable right after its own Awake, before the next one
// wakes.
TEST_F(LifecycleTest, ContainersThenResolversWakeBeforeEveryoneElse) {
    auto& templ = engine().CreateAsset<Engine::ObjectTemplate>("Scene");
    Engine::SceneObject& root = templ.CreateRoot("Root");
    root.CreateChild("Plain").AddComponent<Recorder>();
    root.CreateChild("Resolver").AddComponent<CoreTests::EarlyResolver>();
    root.CreateChild("Container").AddComponent<CoreTests::EarlyRoot>();
    Engine::Instantiate(templ);
    EXPECT_EQ(Journal(), (Strings{"Container.Awake", "Container.OnEnable", "Resolver.Awake", "Resolver.OnEnable",
                                  "Plain.Awake", "Plain.OnEnable"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnlyWhenFirstActivated) {
    auto& templ = engine().CreateAsset<Engine::ObjectTemplate>();
    Engine::SceneObject& hidden = templ.CreateRoot("Root").CreateChild("Hidden");
    hidden.AddComponent<Recorder>();
    // Switched off inside the template, so the copy starts out inactive and even a whole frame
    // brings it no hooks.
    hidden.SetActive(false);
    Engine::SceneObject& copy = Engine::Instantiate(templ);
    Tick();
    EXPECT_TRUE(Journal().empty());
    // Activation wakes the component within this call; no Tick is needed before the journal is
    // compared.
    copy.transform().GetChild(0).sceneObject().SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"Hidden.Awake", "Hidden.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    Engine::SceneObject::Create("A").AddComponent<Recorder>();
    // Awake and OnEnable come from AddComponent itself, while Start waits for the first frame and
    // runs just ahead of Update there.
    EXPECT_EQ(Journal(), (Strings{"A.Awake", "A.OnEnable"}));
    Tick(2);
    EXPECT_EQ(Journal(), (Strings{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
}

TEST_F(LifecycleTest, AComponentCreatedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    Engine::SceneObject::Create("Creator").AddComponent<CoreTests::LateCreator>();
    Tick();
    // Late is created in the middle of the updates: it wakes at once, but neither its Start nor
    // its Update runs in that frame.
    EXPECT_EQ(Journal(), (Strings{"Late.Awake", "Late.OnEnable"}));
    Tick();
    EXPECT_EQ(Journal(), (Strings{"Late.Awake", "Late.OnEnable", "Late.Start", "Late.Update"}));
}

TEST_F(LifecycleTest, InstantiateInsideAwakeActivatesTheCopyWithinTheCall) {
    auto& spawned = engine().CreateAsset<Engine::ObjectTemplate>();
    spawned.CreateRoot("Spawned").AddComponent<Recorder>();
    auto& spawnerTemplate = engine().CreateAsset<Engine::ObjectTemplate>();
    // The template must be set before Instantiate, because Spawner reads it in its Awake.
    spawnerTemplate.CreateRoot("Spawner").AddComponent<CoreTests::Spawner>().spawn = &spawned;
    Engine::Instantiate(spawnerTemplate);
    EXPECT_EQ(Journal(), (Strings{"Spawned.Awake", "Spawned.OnEnable", "Spawner.AfterInstantiate"}));
}

TEST_F(LifecycleTest, DisablingAndDeactivatingCallOnDisableAndReenablingOnEnable) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject& child = parent.CreateChild("Child");
    Recorder& recorder = child.AddComponent<Recorder>();
    recorder.SetEnabled(false);
    // The recorder is disabled already, so losing its active parent brings no second OnDisable.
    parent.SetActive(false);
    recorder.SetEnabled(true);  // still inactive in the hierarchy: nothing yet
    EXPECT_FALSE(recorder.isActiveAndEnabled());
    // Now both conditions hold, enabled and active in the hierarchy, and a single OnEnable
    // follows.
    parent.SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"Child.Awake", "Child.OnEnable", "Child.OnDisable", "Child.OnEnable"}));
    EXPECT_TRUE(recorder.isActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndTakesTheSubtree) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
    Recorder& child = parent.CreateChild("Child").AddComponent<Recorder>();
    Engine::Ref<Recorder> childRef(child);
    Engine::Ref<Engine::SceneObject> parentRef(parent);
    Engine::Destroy(parent);
    // Destroy has only made a request so far, so both references still hold. The Tick carries it
    // out, and the child goes with its parent although only the parent was named.
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(parentRef);
    Tick();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(Journal().back(), "Child.OnDestroy");
    EXPECT_EQ(engine().SceneObjectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectsDestroyedBeforeTheirStartNeverStartAndTheRestStayInOrder) {
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 12; ++i) {
        recorders.push_back(&Engine::SceneObject::Create("R" + std::to_string(i)).AddComponent<Recorder>());
    }
    // Queued before the frame, and (the killer's victim) while the Starts run.
    auto& killer = Engine::SceneObject::Create("Killer").AddComponent<CoreTests::StartKiller>();
    // Created after the killer, so the victim's Start would come later in the same frame. The
    // killer removes it first, and "Victim.Start" must not appear.
    killer.victim = Engine::Ref<Engine::SceneObject>(Engine::SceneObject::Create("Victim"));
    killer.victim->AddComponent<Recorder>();
    // Destroyed before any frame has run, with their Starts still pending. From here on the test
    // uses only the pointers to recorders 0, 2, 4, 6 and 11.
    for (int i : {1, 3, 5, 7, 8, 9, 10}) Engine::DestroyImmediate(recorders[static_cast<std::size_t>(i)]->sceneObject());
    // Drops the entries from waking and destruction, leaving those of the coming frame.
    Journal().clear();
    Tick();
    Strings starts;
    for (const std::string& entry : Journal()) {
        if (entry.ends_with(".Start")) starts.push_back(entry);
    }
    EXPECT_EQ(starts, (Strings{"R0.Start", "R2.Start", "R4.Start", "R6.Start", "R11.Start", "Killer.Start"}));
    // Enough holes to close up the registry; later objects still come last.
    auto& late = Engine::SceneObject::Create("Late").AddComponent<Recorder>();
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(),
              (std::vector<Recorder*>{recorders[0], recorders[2], recorders[4], recorders[6], recorders[11], &late}));
    // Five recorders are left of twelve, and with the killer and the late object that makes seven;
    // the victim is gone.
    EXPECT_EQ(engine().SceneObjectCount(), 7u);
}

TEST_F(LifecycleTest, OnlyComponentsThatWokeAreToldOfTheirDestruction) {
    Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden");
    // Deactivated before the component is added, so the recorder never wakes and its destruction
    // leaves no entry. The shown one gets OnDisable and then OnDestroy.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>();
    Engine::SceneObject& shown = Engine::SceneObject::Create("Shown");
    shown.AddComponent<Recorder>();
    Engine::DestroyImmediate(hidden);
    Engine::DestroyImmediate(shown);
    EXPECT_EQ(Journal(), (Strings{"Shown.Awake", "Shown.OnEnable", "Shown.OnDisable", "Shown.OnDestroy"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndAreCappedPerFrame) {
    auto& counter = Engine::SceneObject::Create("Counter").AddComponent<CoreTests::FixedCounter>();
    Tick(60);  // one second at the default 0.02 s step
    // One second divided by 0.02 s gives 50 steps.
    EXPECT_EQ(counter.fixedSteps, 50);
    engine().Tick(1.0f);  // a long frame advances the game by the maximum only
    // The frame of 1.0 s counts as 0.1 s, and 0.1 / 0.02 adds 5 steps to the 50.
    EXPECT_EQ(counter.fixedSteps, 55);
    EXPECT_FLOAT_EQ(engine().clock().deltaTime, 0.1f);
}

TEST_F(LifecycleTest, FindObjectsOfTypeListsLiveActiveObjectsInCreationOrder) {
    Recorder& first = Engine::SceneObject::Create("First").AddComponent<Recorder>();
    Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden");
    Recorder& inactive = hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    auto& early = Engine::SceneObject::Create("Early").AddComponent<CoreTests::EarlyRoot>();
    // An EarlyRoot is found as a Recorder too, so the search covers derived types. It stands last
    // because it was created last, even though its type wakes early in a template. Passing true
    // adds inactive objects at their place in the order.
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&first, &early}));
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{&first, &inactive, &early}));
}

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedWithItsComponentAndTheFrameGoesOn) {
    Engine::SceneObject::Create("Faulty").AddComponent<CoreTests::Thrower>();
    Engine::SceneObject::Create("After").AddComponent<Recorder>();
    Tick();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Update failed: broken"));
    EXPECT_EQ(log().entries().front().context, "Faulty (CoreTests.Thrower)");
    // After was created behind the faulty object, so its Update shows that the exception did not
    // cut the frame short.
    EXPECT_EQ(Journal().back(), "After.Update");
}

TEST_F(LifecycleTest, AMissingReferenceIsLoggedOncePerComponentNotEveryFrame) {
    Engine::SceneObject::Create("First").AddComponent<CoreTests::Dangler>();
    Engine::SceneObject::Create("Second").AddComponent<CoreTests::Dangler>();
    Engine::SceneObject::Create("Faulty").AddComponent<CoreTests::Thrower>();
    Tick(5);
    // Five frames give two errors from the danglers, one each, and five from the thrower, seven in
    // all. The thrower is there to show that other errors are not held back.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 2u + 5u) << "each dangler once, other errors every time";
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Update failed"));
    EXPECT_EQ(log().entries().front().context, "First (CoreTests.Dangler)");
}

}  // namespace
