/*
 * Checks when the updater next to the automaton calls a state behaviour, and with what arguments.
 * A counting behaviour stores the number of calls, the last time deltas and the automaton it was
 * given. The fixture puts one into the scene template with Playing as its accepted state, and the
 * tests read the counters from the live copy. Switches and accepted states are therefore set on
 * the authored objects before the build.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/EasyStateBehaviour.h"
#include "FSA/Components/Easy/GameFlowScene.h"

namespace FsaTests {

// Counts the calls it gets from the updater.
class CountingBehaviour : public Kestrow::FSA::Components::Easy::EasyStateBehaviour {
public:
    int created = 0;
    int updates = 0;
    int physicsSteps = 0;
    float lastUpdateDelta = 0;
    float lastPhysicsDelta = 0;
    // Kept only to compare identity: a test expects it to be the address of the live component.
    const Kestrow::FSA::IFsa<const Kestrow::FSA::Components::Easy::EasyTrigger*>* lastFsa = nullptr;

protected:
    void OnCreated() override { ++created; }
    void OnUpdate(float deltaTime, Kestrow::FSA::IFsa<const Kestrow::FSA::Components::Easy::EasyTrigger*>& fsa) override {
        ++updates;
        lastUpdateDelta = deltaTime;
        lastFsa = &fsa;
    }
    void OnPhysicsStep(float deltaTime,
                       Kestrow::FSA::IFsa<const Kestrow::FSA::Components::Easy::EasyTrigger*>&) override {
        ++physicsSteps;
        lastPhysicsDelta = deltaTime;
    }
};

}  // namespace FsaTests

ENGINE_REGISTER_TYPE(FsaTests::CountingBehaviour, "FsaTests.CountingBehaviour")
    .Base<Kestrow::FSA::Components::Easy::EasyStateBehaviour>();

namespace {

using FsaTests::SetField;

using FsaTests::CountingBehaviour;

class EasyStateBehaviourTest : public FsaTests::GameFlowScene {
protected:
    CountingBehaviour& AddBehaviour(Engine::SceneObject& parent, std::string name) {
        CountingBehaviour& behaviour = parent.CreateChild(std::move(name)).AddComponent<CountingBehaviour>();
        // The authored Playing is stored here, yet the live copy is expected to react to the live
        // Playing, so the build has to carry the reference over to the copied state.
        behaviour.AddAcceptedState(&playing_);
        return behaviour;
    }

    // Builds and starts the scene, moves to Playing and runs some frames.
    EasyFsa& BuildAndPlay() {
        EasyFsa& fsa = Build();
        // The automaton starts on its first frame, so this Tick() has to come before the trigger.
        // Only with Menu current does Start lead to Playing.
        Tick();
        fsa.Trigger(&start_);
        RunFor(0.2f);
        return fsa;
    }

    // The initializer uses playing_, which belongs to the base class and so exists by now.
    CountingBehaviour& behaviour_ = AddBehaviour(authoredRoot(), "Behaviour");
};

TEST_F(EasyStateBehaviourTest, RunsEachFrameAndPhysicsStepOnlyInAcceptedStatesWhileRunning) {
    EasyFsa& fsa = Build();
    CountingBehaviour& behaviour = Live(behaviour_);
    // Creation happens during the build, before any frame has run.
    EXPECT_EQ(behaviour.created, 1);
    RunFor(0.2f);
    EXPECT_EQ(behaviour.updates, 0) << "Menu is not accepted";
    EXPECT_EQ(behaviour.physicsSteps, 0);

    fsa.Trigger(&start_);
    Tick();
    EXPECT_EQ(behaviour.updates, 1);
    EXPECT_FLOAT_EQ(behaviour.lastUpdateDelta, Engine::Time::deltaTime());
    EXPECT_EQ(behaviour.lastFsa, &fsa) << "the automaton handed over is the component";
    RunFor(0.2f);
    // Only a count above zero is asked for, so the test does not depend on how many fixed steps
    // fit into 0.2 seconds.
    EXPECT_GT(behaviour.physicsSteps, 0);
    EXPECT_FLOAT_EQ(behaviour.lastPhysicsDelta, Engine::Time::fixedDeltaTime());

    fsa.Stop();
    // Both counters are above zero by now, so the check after the stop compares with these saved
    // values.
    const int updates = behaviour.updates;
    const int steps = behaviour.physicsSteps;
    RunFor(0.2f);
    EXPECT_EQ(behaviour.updates, updates) << "a stopped automaton updates nothing";
    EXPECT_EQ(behaviour.physicsSteps, steps);
}

TEST_F(EasyStateBehaviourTest, SwitchesDecideWhatRuns) {
    struct Case {
        std::string name;
        // Receives the authored behaviour and updater, so the change is in place when the case
        // builds its live copy.
        std::function<void(CountingBehaviour&, EasyFsaBehaviourUpdater&)> configure;
        bool updated;
        bool stepped;
    };
    // The behaviour has two separate switches. Enabled(false) stops both kinds of call, while
    // SetEnabled(false) on the component stops neither. The updater's two flags each hold back
    // only their own kind.
    const Case cases[] = {
        {"own switch off", [](CountingBehaviour& b, auto&) { b.Enabled(false); }, false, false},
        {"component off, own switch on", [](CountingBehaviour& b, auto&) { b.SetEnabled(false); }, true, true},
        {"updates off", [](auto&, EasyFsaBehaviourUpdater& u) { u.UpdateEnabled = false; }, false, true},
        {"physics steps off", [](auto&, EasyFsaBehaviourUpdater& u) { u.PhysicsStepEnabled = false; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.configure(behaviour_, updater_);
        BuildAndPlay();
        CountingBehaviour& behaviour = Live(behaviour_);
        EXPECT_EQ(behaviour.updates > 0, c.updated);
        EXPECT_EQ(behaviour.physicsSteps > 0, c.stepped);
        // All cases share one template, so the live scene is removed before the next build
        // replaces live_. The four switches are then turned on again, or one case's setting would
        // leak into the next.
        Engine::Destroy(*live_);
        Tick();
        behaviour_.Enabled(true);
        behaviour_.SetEnabled(true);
        updater_.UpdateEnabled = true;
        updater_.PhysicsStepEnabled = true;
    }
}

TEST_F(EasyStateBehaviourTest, AnEmptyAcceptedListAcceptsNothing) {
    // The fixture added Playing once, so this leaves the list empty, which means no state is
    // accepted rather than all.
    behaviour_.RemoveAcceptedState(&playing_);
    BuildAndPlay();
    EXPECT_EQ(Live(behaviour_).updates, 0);
    EXPECT_EQ(Live(behaviour_).physicsSteps, 0);
}

TEST_F(EasyStateBehaviourTest, DuplicatesAreAllowedAndRemoveTakesOutOne) {
    // The list holds Playing twice after this line and once after the removal, which is still
    // enough to be updated in Playing.
    behaviour_.AddAcceptedState(&playing_);
    behaviour_.RemoveAcceptedState(&playing_);
    BuildAndPlay();
    EXPECT_GT(Live(behaviour_).updates, 0);
}

TEST_F(EasyStateBehaviourTest, ABehaviourOnAnObjectInactiveAtCreationIsNeverUpdated) {
    CountingBehaviour& hidden = AddBehaviour(authoredRoot(), "Hidden");
    hidden.sceneObject().SetActive(false);
    Build();
    // Activation comes before the first frame and still is too late, because what counts is
    // whether the object was active at the build.
    Live(hidden).sceneObject().SetActive(true);
    Tick();
    live_->GetComponent<EasyFsa>()->Trigger(&start_);
    RunFor(0.2f);
    EXPECT_EQ(Live(hidden).created, 1) << "it woke when activated";
    EXPECT_EQ(Live(hidden).updates, 0);
    // The visible behaviour is the control: it shows that the updater was running while the hidden
    // one got no calls.
    EXPECT_GT(Live(behaviour_).updates, 0);
}

}  // namespace
