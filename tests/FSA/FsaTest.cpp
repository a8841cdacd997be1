/*
 * Pins down which events an automaton raises, in what order, and which state is current at each
 * moment. The fixture chains Idle to Busy to Done by "go" and lets one journal listen to the
 * automaton and the three states, so a test compares a single merged sequence. A trigger goes to
 * the current state first, then causes the move, and is reported by the automaton last; calls made
 * from inside a subscriber show up nested in that sequence. The failure tests leave the fixture
 * aside because they need automatons with a missing, null or replaced initial state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FSA/Fsa.h"
#include "FSA/Journal.h"
#include "FSA/NamedState.h"

namespace {

using FsaTests::Journal;
using FsaTests::NamedState;
using Kestrow::FSA::Fsa;
using Kestrow::FSA::IFsa;
using Kestrow::FSA::IState;
using Kestrow::FSA::StateChangeArgs;
using Kestrow::FSA::TriggerArgs;
using Lines = std::vector<std::string>;

class FsaTest : public ::testing::Test {
protected:
    FsaTest() {
        idle.On("go", &busy);
        // A move to the same state, which is not the same as a trigger without a reaction: this
        // one still raises StateChanged.
        idle.On("stay", &idle);
        busy.On("go", &done);
        // The journal subscribes before any test does, so its line for an event stands ahead of
        // whatever a test's own subscriber sets off.
        journal.Watch(fsa);
        journal.Watch<std::string>(idle);
        journal.Watch<std::string>(busy);
        journal.Watch<std::string>(done);
    }

    // Declared first and so destroyed last: the callbacks held by the states and the automaton
    // point to the journal.
    Journal journal;
    NamedState idle{"Idle"};
    NamedState busy{"Busy"};
    NamedState done{"Done", true};
    Fsa<std::string> fsa{&idle};
};

TEST_F(FsaTest, RunEntersTheInitialStateAndReportsAChangeFromNone) {
    EXPECT_FALSE(fsa.IsRunning());
    // The initial state is set, but it does not become current until Run.
    EXPECT_EQ(fsa.CurrentState(), nullptr);
    fsa.Run();
    EXPECT_TRUE(fsa.IsRunning());
    EXPECT_EQ(fsa.CurrentState(), &idle);
    EXPECT_EQ(journal.lines, (Lines{"Ran", "StateChanged(none->Idle)"}));
    fsa.Run();
    EXPECT_EQ(journal.lines.size(), 2u) << "a second Run raises nothing";
}

TEST_F(FsaTest, AMovingTriggerRaisesStateTriggerThenStateChangeThenAutomatonTrigger) {
    fsa.Run();
    journal.lines.clear();
    // Captured inside the callbacks, since reading the automaton after the trigger would not tell
    // what was current during the event.
    IState<std::string>* currentDuringChange = nullptr;
    const IFsa<std::string>* changeSender = nullptr;
    fsa.StateChanged().Subscribe(this, [&](IFsa<std::string>& sender, const StateChangeArgs<std::string>&) {
        currentDuringChange = fsa.CurrentState();
        changeSender = &sender;
    });
    const IState<std::string>* stateSender = nullptr;
    const IFsa<std::string>* argsFsa = nullptr;
    idle.TriggerReceived().Subscribe(this, [&](IState<std::string>& sender, const auto& args) {
        stateSender = &sender;
        argsFsa = args.Fsa;
    });

    fsa.Trigger("go");

    EXPECT_EQ(journal.lines, (Lines{"Idle.TriggerReceived(go)", "StateChanged(Idle->Busy)", "TriggerReceived(go)"}));
    EXPECT_EQ(currentDuringChange, &busy) << "the new state is current when StateChanged runs";
    EXPECT_EQ(changeSender, &fsa);
    EXPECT_EQ(stateSender, &idle);
    EXPECT_EQ(argsFsa, &fsa);
}

TEST_F(FsaTest, TriggersThatDoNotMoveOrMoveToTheSameState) {
    fsa.Run();
    journal.lines.clear();
    fsa.Trigger("unknown");
    fsa.Trigger("stay");
    // The unknown trigger gives two lines and no change; "stay" gives three, with a change from
    // Idle to Idle.
    EXPECT_EQ(journal.lines, (Lines{"Idle.TriggerReceived(unknown)", "TriggerReceived(unknown)",
                                    "Idle.TriggerReceived(stay)", "StateChanged(Idle->Idle)", "TriggerReceived(stay)"}));
    EXPECT_EQ(fsa.CurrentState(), &idle);
}

TEST_F(FsaTest, ATriggerToAStoppedAutomatonRaisesNothing) {
    fsa.Trigger("go");
    fsa.Run();
    fsa.Stop();
    // Drops the lines of Run and Stop, so the journal speaks for the next trigger alone.
    journal.lines.clear();
    fsa.Trigger("go");
    EXPECT_TRUE(journal.lines.empty()) << "not even the state is asked";
    EXPECT_EQ(fsa.CurrentState(), &idle);
}

TEST_F(FsaTest, StopKeepsTheStateAndARestartBeginsAgainFromNone) {
    EXPECT_FALSE(fsa.IsInTerminalState()) << "no current state before the first run";
    fsa.Stop();
    EXPECT_TRUE(journal.lines.empty()) << "Stop while stopped raises nothing";
    fsa.Run();
    // The two triggers lead from Idle through Busy to Done, which is terminal.
    fsa.Trigger("go");
    fsa.Trigger("go");
    EXPECT_TRUE(fsa.IsInTerminalState());
    EXPECT_TRUE(fsa.IsRunning()) << "a terminal state does not stop the automaton";
    journal.lines.clear();

    fsa.Stop();
    fsa.Stop();
    // Two calls to Stop, one line: the second finds the automaton already stopped.
    EXPECT_EQ(journal.lines, (Lines{"Stopped"}));
    EXPECT_EQ(fsa.CurrentState(), &done);
    EXPECT_TRUE(fsa.IsInTerminalState());

    fsa.Run();
    // Done was still current before this Run, yet the change is reported from none: a restart does
    // not carry the old state over.
    EXPECT_EQ(journal.lines, (Lines{"Stopped", "Ran", "StateChanged(none->Idle)"}));
    EXPECT_EQ(fsa.CurrentState(), &idle);
}

TEST_F(FsaTest, AStateChangedSubscriberThatStopsGetsStoppedAtOnce) {
    fsa.Run();
    journal.lines.clear();
    Fsa<std::string>* automaton = &fsa;
    fsa.StateChanged().Subscribe(this, [automaton](IFsa<std::string>&, const StateChangeArgs<std::string>&) {
        automaton->Stop();
    });
    fsa.Trigger("go");
    // The stop takes effect inside the event, so "Stopped" comes before the last line. The trigger
    // under way is still reported to its end.
    EXPECT_EQ(journal.lines, (Lines{"Idle.TriggerReceived(go)", "StateChanged(Idle->Busy)", "Stopped",
                                    "TriggerReceived(go)"}));
    EXPECT_FALSE(fsa.IsRunning());
}

TEST_F(FsaTest, AStateChangedSubscriberThatTriggersRunsTheNestedTriggerCompletelyFirst) {
    fsa.Run();
    journal.lines.clear();
    bool again = true;
    fsa.StateChanged().Subscribe(this, [&](IFsa<std::string>& sender, const StateChangeArgs<std::string>&) {
        // The nested trigger raises StateChanged for Busy to Done and so calls this subscriber
        // again. Without the flag it would send a third "go" to Done, adding two more lines.
        if (!again) return;
        again = false;
        sender.Trigger("go");
    });
    fsa.Trigger("go");
    // The last two lines look alike, but the first belongs to the nested trigger and the second to
    // the outer one, which had to wait for it.
    EXPECT_EQ(journal.lines, (Lines{"Idle.TriggerReceived(go)", "StateChanged(Idle->Busy)",
                                    "Busy.TriggerReceived(go)", "StateChanged(Busy->Done)", "TriggerReceived(go)",
                                    "TriggerReceived(go)"}));
    EXPECT_EQ(fsa.CurrentState(), &done);
}

// A trigger fired from inside a state's own TriggerReceived moves the
// automaton first; the outer move is then reported from where it stands.
TEST_F(FsaTest, ANestedTriggerFromAStatesTriggerReceivedIsTheOldStateOfTheOuterMove) {
    NamedState away{"Away"};
    idle.On("jump", &away);
    journal.Watch<std::string>(away);
    fsa.Run();
    journal.lines.clear();
    idle.TriggerReceived().Subscribe(this, [&](IState<std::string>&, const TriggerArgs<std::string>& args) {
        // The jump raises this same event while Idle is still current. Without the comparison the
        // handler would fire "jump" again from within itself without end.
        if (args.Trigger == "go") fsa.Trigger("jump");
    });
    fsa.Trigger("go");
    // Idle still answers "go" with Busy although the jump has already led to Away. The old state
    // is read when the move is made, hence Away->Busy and not Idle->Busy.
    EXPECT_EQ(journal.lines, (Lines{"Idle.TriggerReceived(go)", "Idle.TriggerReceived(jump)", "StateChanged(Idle->Away)",
                                    "TriggerReceived(jump)", "StateChanged(Away->Busy)", "TriggerReceived(go)"}));
    EXPECT_EQ(fsa.CurrentState(), &busy);
}

TEST_F(FsaTest, UnsubscribingRemovesTheSameCallback) {
    int ran = 0;
    // The address of ran serves as the key of the subscription; Unsubscribe finds the callback by
    // that key, not by the lambda.
    fsa.Ran().Subscribe(&ran, [&ran](IFsa<std::string>&) { ++ran; });
    fsa.Ran().Unsubscribe(&ran);
    fsa.Run();
    EXPECT_EQ(ran, 0);
}

TEST(FsaFailureTest, ConstructingWithoutAnInitialStateNamesTheParameter) {
    try {
        Fsa<std::string> fsa(nullptr);
        FAIL() << "expected an argument error";
    } catch (const std::invalid_argument& error) {
        // Caught by hand and not with EXPECT_THROW, because the message is part of what is
        // checked.
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'initialState')");
    }
}

TEST(FsaFailureTest, TheInitialStateCannotChangeWhileRunning) {
    NamedState first("First");
    NamedState second("Second");
    Fsa<std::string> fsa;
    fsa.SetInitialState(&first);
    fsa.SetInitialState(nullptr);
    EXPECT_EQ(fsa.InitialState(), nullptr) << "none is allowed while stopped";
    fsa.SetInitialState(&first);
    fsa.Run();
    try {
        fsa.SetInitialState(&second);
        FAIL() << "expected an invalid operation";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Initial state cannot be changed when FSA is running.");
    }
    // The refused call has left the earlier initial state in place.
    EXPECT_EQ(fsa.InitialState(), &first);
}

TEST(FsaFailureTest, RunWithoutAnInitialStateFailsAndCountsAsRunningWithoutAState) {
    Journal journal;
    NamedState state("State");
    Fsa<std::string> fsa;
    journal.Watch(fsa);
    try {
        fsa.Run();
        FAIL() << "expected an invalid operation";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Initial state is not set.");
    }
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(fsa.CurrentState(), nullptr);
    // The failed Run leaves the automaton counted as running. That explains the rest: triggers are
    // dropped for want of a state, another Run returns at once, and SetInitialState throws until
    // Stop is called.
    EXPECT_TRUE(fsa.IsRunning());
    fsa.Trigger("go");
    EXPECT_TRUE(journal.lines.empty()) << "a trigger without a current state is dropped";
    EXPECT_NO_THROW(fsa.Run()) << "a further Run does nothing";
    EXPECT_THROW(fsa.SetInitialState(&state), std::logic_error);
    // Stop is what makes the automaton usable again: after it the initial state may be set and Run
    // enters it.
    fsa.Stop();
    fsa.SetInitialState(&state);
    fsa.Run();
    EXPECT_EQ(fsa.CurrentState(), &state);
}

}  // namespace
