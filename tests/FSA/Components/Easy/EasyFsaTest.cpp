/*
 * Runs the automaton component through a small authored flow: Menu goes to Playing on Start, and
 * Playing goes to Won or Lost. The fixture writes states and transitions into a scene template,
 * which a test can still change until Build() instantiates it. After that the tests act on the
 * live automaton and look up expected states with Live(), while triggers are assets and are passed
 * as they are. A journal records the automaton's events as text, so the order of its lines is part
 * of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "FSA/Components/Easy/EasyScene.h"
#include "FSA/Components/Easy/PlainState.h"
#include "FSA/Journal.h"

namespace {

using FsaTests::SetField;

using FsaTests::Journal;
using Lines = std::vector<std::string>;

class EasyFsaTest : public FsaTests::EasySceneTest {
protected:
    // The members declared below are initialized before this body runs, so the states and triggers
    // already exist here. AddTransition appends, which gives Menu one entry and Playing two, with
    // Win at index 0 and Lose at index 1.
    EasyFsaTest() {
        AddTransition(menu_, &start_, &playing_);
        AddTransition(playing_, &win_, &won_);
        AddTransition(playing_, &lose_, &lost_);
        SetInitial(menu_);
    }

    // Builds the scene, watches the live automaton and runs the first frame.
    EasyFsa& BuildAndStart() {
        EasyFsa& fsa = Build();
        // Watching must begin before Tick(), because the first frame already raises Ran and the
        // change into the initial state.
        journal_.Watch(fsa);
        Tick();
        return fsa;
    }

    EasyTrigger& start_ = MakeTrigger("Start");
    EasyTrigger& win_ = MakeTrigger("Win");
    EasyTrigger& lose_ = MakeTrigger("Lose");
    EasyState& menu_ = AddState("Menu");
    EasyState& playing_ = AddState("Playing");
    EasyState& won_ = AddState("Won", true);
    EasyState& lost_ = AddState("Lost", true);
    Journal journal_;
};

TEST_F(EasyFsaTest, RunsOnStartAndMovesAlongTheAuthoredTransitions) {
    EasyFsa& fsa = Build();
    journal_.Watch(fsa);
    EXPECT_FALSE(fsa.IsRunning()) << "it runs on start, before the first frame";
    Tick();
    EXPECT_TRUE(fsa.IsRunning());
    fsa.Trigger(&win_);
    fsa.Trigger(&start_);
    fsa.Trigger(&win_);
    // A change is reported before the trigger that caused it. Win in Menu matches no entry and so
    // leaves only its TriggerReceived line, while Start gives StateChanged and then
    // TriggerReceived.
    EXPECT_EQ(journal_.lines, (Lines{"Ran", "StateChanged(none->Menu)", "TriggerReceived(Win)",
                                     "StateChanged(Menu->Playing)", "TriggerReceived(Start)",
                                     "StateChanged(Playing->Won)", "TriggerReceived(Win)"}));
    EXPECT_TRUE(fsa.IsInTerminalState());
    EXPECT_TRUE(fsa.IsRunning()) << "only a stopper stops it";
}

TEST_F(EasyFsaTest, TheFirstEntryForATriggerWins) {
    // Menu now has two entries for Start: index 0 leads to Playing and index 1, appended here,
    // leads to Lost.
    AddTransition(menu_, &start_, &lost_);
    EasyFsa& fsa = BuildAndStart();
    fsa.Trigger(&start_);
    EXPECT_EQ(fsa.CurrentState(), &Live(playing_));
}

TEST_F(EasyFsaTest, TriggerAssetsWithEqualNamesAreDifferentTriggers) {
    EasyTrigger& otherStart = MakeTrigger("Start");
    EXPECT_FALSE(start_.Equals(&otherStart));
    EXPECT_TRUE(start_.Equals(&start_));
    EXPECT_EQ(start_.GetHashCode(), start_.GetHashCode());
    EasyFsa& fsa = BuildAndStart();
    // Matching goes by the asset and not by its text, so this second "Start" finds no entry and
    // Menu stays current.
    fsa.Trigger(&otherStart);
    EXPECT_EQ(fsa.CurrentState(), &Live(menu_));
}

TEST_F(EasyFsaTest, AStateThatIsItsOwnDestinationReportsAChangeToItself) {
    AddTransition(menu_, &lose_, &menu_);
    EasyFsa& fsa = BuildAndStart();
    fsa.Trigger(&lose_);
    EXPECT_EQ(journal_.lines.back(), "TriggerReceived(Lose)");
    // The trigger line is last, so the change it caused stands one place before it.
    EXPECT_EQ(journal_.lines[journal_.lines.size() - 2], "StateChanged(Menu->Menu)");
}

TEST_F(EasyFsaTest, AStateWithoutTransitionsOfItsOwnNeverLeavesItself) {
    auto& plain = AddState<FsaTests::PlainState>("Plain");
    SetInitial(plain);
    EasyFsa& fsa = BuildAndStart();
    Journal stateJournal;
    // This journal listens to the state itself, not to the automaton, and its lines therefore
    // carry the state's name in front.
    stateJournal.Watch<const EasyTrigger*>(Live(plain));
    for (EasyTrigger* trigger : {&start_, &win_, &lose_}) fsa.Trigger(trigger);
    EXPECT_EQ(fsa.CurrentState(), &Live(plain));
    EXPECT_EQ(stateJournal.lines, (Lines{"Plain.TriggerReceived(Start)", "Plain.TriggerReceived(Win)",
                                         "Plain.TriggerReceived(Lose)"}));
}

TEST_F(EasyFsaTest, WithoutRunOnStartItWaitsForAnExplicitRun) {
    // The flag has to be set on the template before the build, because the live copy takes its
    // fields from there.
    SetField(authoredFsa(), "_runOnStart", false);
    EasyFsa& fsa = BuildAndStart();
    Tick(3);
    EXPECT_FALSE(fsa.IsRunning());
    EXPECT_TRUE(journal_.lines.empty());
    fsa.Run();
    EXPECT_EQ(journal_.lines, (Lines{"Ran", "StateChanged(none->Menu)"}));
}

TEST_F(EasyFsaTest, WithoutAnInitialStateItReportsOnStartAndIgnoresTriggers) {
    SetField(authoredFsa(), "_initialState", Engine::Ref<EasyStateBase>());
    EasyFsa& fsa = BuildAndStart();
    // The error is already logged when BuildAndStart() returns, since its Tick() is what starts
    // the automaton. The context is the object's name followed by the registered type name.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Initial state is not set, cannot run now."));
    EXPECT_EQ(log().entries().back().context, "FSA (Kestrow.FSA.Components.Easy.EasyFsa)");
    EXPECT_FALSE(fsa.IsRunning());
    fsa.Trigger(&start_);
    EXPECT_TRUE(journal_.lines.empty());
}

TEST_F(EasyFsaTest, TriggerTextIsTheOverrideWhenSetElseTheAssetName) {
    EXPECT_EQ(start_.ToString(), "Start");
    // The flag alone decides which text is used. The result goes from "Start" to the default
    // "Trigger", and becomes "Begin" only once the text field is set too.
    SetField(start_, "_overrideName", true);
    EXPECT_EQ(start_.ToString(), "Trigger") << "the default override text";
    SetField(start_, "_overridenName", std::string("Begin"));
    EXPECT_EQ(start_.ToString(), "Begin");
}

TEST_F(EasyFsaTest, AuthoringErrorsInTransitionsAreReportedAndNeverMoveToNoState) {
    // With the fixture's Start entry at index 0, this one gets index 1 and the next gets index 2,
    // the numbers that appear in the two messages below.
    AddTransition(menu_, nullptr, &won_);
    AddTransition(menu_, &lose_, nullptr);
    EasyFsa& fsa = BuildAndStart();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Transition 1 has no trigger and can never fire."));
    // A null trigger must not match the entry whose trigger is null, or the automaton would move
    // to Won.
    fsa.Trigger(nullptr);
    fsa.Trigger(&lose_);
    EXPECT_EQ(fsa.CurrentState(), &Live(menu_));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "Transition 2 on trigger Lose has no destination state; staying in this state."));
    EXPECT_EQ(log().entries().back().context, "Menu (Kestrow.FSA.Components.Easy.EasyState)");
}

TEST_F(EasyFsaTest, ATriggerAfterTheCurrentStateWasDestroyedIsDropped) {
    EasyFsa& fsa = BuildAndStart();
    Engine::Destroy(Live(menu_).sceneObject());
    Tick();
    // Removes the lines from the start of the run, so an empty journal afterwards proves that the
    // trigger raised nothing.
    journal_.lines.clear();
    EXPECT_EQ(fsa.CurrentState(), nullptr);
    fsa.Trigger(&start_);
    EXPECT_TRUE(journal_.lines.empty());
}

}  // namespace
