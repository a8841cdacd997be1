/*
 * Checks which listeners are told of a state change, in what order, and how that mixes with the
 * automaton's own events. Listeners write through a shared pointer into the same list as the
 * fixture's journal, so one list shows the whole sequence. Their lines contain a colon and a
 * space, which the automaton's lines here do not, and some tests tell them apart by that. Scenes
 * are built with run on start switched off, so the journal is already watching when a test calls
 * Run().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/EasyFsaTerminalStopper.h"
#include "FSA/Components/Easy/EasyTransitionListenerOf.h"
#include "FSA/Components/Easy/GameFlowScene.h"
#include "FSA/Components/Easy/PlainState.h"
#include "FSA/Journal.h"

namespace FsaTests {

using Kestrow::FSA::IFsa;
using Kestrow::FSA::IState;
using Kestrow::FSA::Components::Easy::EasyState;
using Kestrow::FSA::Components::Easy::EasyTrigger;

// Every listener writes "Name: Old->New" into one shared list, so the order
// among listeners and automaton events shows.
std::vector<std::string>*& Heard() {
    // Returned by reference so that the fixture can point it at its own journal and reset it. It
    // is null outside a fixture's lifetime.
    static std::vector<std::string>* lines = nullptr;
    return lines;
}

void Note(const Engine::Component& listener, const IState<const EasyTrigger*>* oldState,
          const IState<const EasyTrigger*>* newState) {
    // Heard() must point to a list here, which the fixture sees to. A missing state is written as
    // "none", as in the change that a run reports first.
    Heard()->push_back(listener.name() + ": " + Journal::Name(oldState) + "->" + Journal::Name(newState));
}

class RecordingListener : public Kestrow::FSA::Components::Easy::EasyTransitionListener {
public:
    const IFsa<const EasyTrigger*>* lastFsa = nullptr;

protected:
    void TransitionAction(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>* oldState,
                          IState<const EasyTrigger*>* newState) override {
        lastFsa = &fsa;
        Note(*this, oldState, newState);
    }
};

// Reacts only to changes from an authored state to a plain one.
class IntoPlainListener
    : public Kestrow::FSA::Components::Easy::EasyTransitionListenerOf<EasyState, PlainState> {
protected:
    // Both states arrive as typed references, so there is no null or other type to handle here;
    // such changes are filtered out before this call.
    void TransitionAction(IFsa<const EasyTrigger*>&, EasyState& oldState, PlainState& newState) override {
        Note(*this, &oldState, &newState);
    }
};

}  // namespace FsaTests

ENGINE_REGISTER_TYPE(FsaTests::RecordingListener, "FsaTests.RecordingListener")
    .Base<Kestrow::FSA::Components::Easy::EasyTransitionListener>();
// The registered base is the untyped listener, leaving out the template class that stands between
// the two.
ENGINE_REGISTER_TYPE(FsaTests::IntoPlainListener, "FsaTests.IntoPlainListener")
    .Base<Kestrow::FSA::Components::Easy::EasyTransitionListener>();

namespace {

using FsaTests::SetField;

using FsaTests::Journal;
using FsaTests::RecordingListener;
using Kestrow::FSA::Components::Easy::EasyFsaTerminalStopper;
using Lines = std::vector<std::string>;

class EasyTransitionListenerTest : public FsaTests::GameFlowScene {
protected:
    // The journal is a member and so exists before this body runs. Its list receives the
    // automaton's events and the listeners' notes alike.
    EasyTransitionListenerTest() { FsaTests::Heard() = &journal_.lines; }
    // This body runs before the members are destroyed, so the shared pointer is reset while the
    // list it points to still exists.
    ~EasyTransitionListenerTest() override { FsaTests::Heard() = nullptr; }

    template <class L = RecordingListener>
    L& AddListener(Engine::SceneObject& parent, std::string name) {
        // Each listener gets its own child object, so the order of the AddListener calls sets the
        // order among siblings.
        return parent.CreateChild(std::move(name)).AddComponent<L>();
    }

    // Builds the scene without running it, watching the live automaton.
    EasyFsa& BuildStopped() {
        // Has to be set before the build, or the first frame would run the automaton on its own.
        SetField(authoredFsa(), "_runOnStart", false);
        EasyFsa& fsa = Build();
        journal_.Watch(fsa);
        return fsa;
    }

    Journal journal_;
};

TEST_F(EasyTransitionListenerTest, ListenersHearEveryChangeInHierarchyOrderInsideTheCall) {
    RecordingListener& first = AddListener(authoredRoot(), "First");
    // Nested is a child of First and is told right after it, before Second: a parent comes before
    // its children, and those before the parent's next sibling.
    AddListener(first.sceneObject(), "Nested");
    AddListener(authoredRoot(), "Second");
    EasyFsa& fsa = BuildStopped();
    fsa.Run();
    fsa.Trigger(&start_);
    // The updater subscribed to StateChanged before the journal did.
    EXPECT_EQ(journal_.lines, (Lines{"Ran", "First: none->Menu", "Nested: none->Menu", "Second: none->Menu",
                                     "StateChanged(none->Menu)", "First: Menu->Playing", "Nested: Menu->Playing",
                                     "Second: Menu->Playing", "StateChanged(Menu->Playing)",
                                     "TriggerReceived(Start)"}));
    EXPECT_EQ(Live(first).lastFsa, &fsa);
}

TEST_F(EasyTransitionListenerTest, AListenerDestroyedSinceCreationIsNoLongerTold) {
    RecordingListener& gone = AddListener(authoredRoot(), "Gone");
    AddListener(authoredRoot(), "Kept");
    EasyFsa& fsa = BuildStopped();
    fsa.Run();
    Engine::Destroy(Live(gone).sceneObject());
    Tick();
    // Gone was still told of the change made by Run(), so those lines are dropped before the
    // trigger that matters.
    journal_.lines.clear();
    fsa.Trigger(&start_);
    EXPECT_EQ(journal_.lines,
              (Lines{"Kept: Menu->Playing", "StateChanged(Menu->Playing)", "TriggerReceived(Start)"}));
}

TEST_F(EasyTransitionListenerTest, ListsOfAcceptedStatesLimitWhatAListenerActsOn) {
    RecordingListener& fromMenu = AddListener(authoredRoot(), "FromMenu");
    // With this flag off the list of old states decides. The new side is left alone and lets every
    // state in this flow through.
    fromMenu.AcceptAnyOld = false;
    fromMenu.AddAcceptedOldState(&menu_);
    RecordingListener& intoWon = AddListener(authoredRoot(), "IntoWon");
    intoWon.AcceptAnyNew = false;
    // The list becomes Won, Lost, Won. Removing Won takes out one of the two, and removing Lost
    // leaves a single Won.
    intoWon.AddAcceptedNewState(&won_);
    intoWon.AddAcceptedNewState(&lost_);
    intoWon.AddAcceptedNewState(&won_);
    intoWon.RemoveAcceptedNewState(&won_);
    intoWon.RemoveAcceptedNewState(&lost_);
    EasyFsa& fsa = BuildStopped();
    fsa.Run();
    fsa.Trigger(&start_);
    fsa.Trigger(&win_);
    // Keeps only the listeners' lines, in their original order.
    const Lines heard = [&] {
        Lines listeners;
        for (const std::string& line : journal_.lines) {
            if (line.find(": ") != std::string::npos) listeners.push_back(line);
        }
        return listeners;
    }();
    // FromMenu refuses none->Menu and Playing->Won because their old state is not Menu. IntoWon
    // refuses the first two changes because their new state is not Won.
    EXPECT_EQ(heard, (Lines{"FromMenu: Menu->Playing", "IntoWon: Playing->Won"}))
        << "no old state matches a list, so the change a run reports is ignored";
}

TEST_F(EasyTransitionListenerTest, ATypedListenerActsOnlyWhenBothStatesHaveItsTypes) {
    EasyTrigger& quit = MakeTrigger("Quit");
    auto& plainEnd = AddState<FsaTests::PlainState>("PlainEnd");
    AddTransition(playing_, &quit, &plainEnd);
    // Starting in the plain state gives a change whose new state fits the listener while its old
    // state is null, so it must stay silent.
    SetInitial(plainEnd);
    AddListener<FsaTests::IntoPlainListener>(authoredRoot(), "IntoPlain");
    EasyFsa& fsa = BuildStopped();
    fsa.Run();
    EXPECT_EQ(journal_.lines, (Lines{"Ran", "StateChanged(none->PlainEnd)"})) << "none is of no type";
    fsa.Stop();
    // The live automaton needs the live Menu, and it is stopped first so that the next Run()
    // begins there.
    fsa.SetInitialState(&Live(menu_));
    fsa.Run();
    fsa.Trigger(&start_);
    fsa.Trigger(&quit);
    // The last trigger leaves three lines: the listener's, then StateChanged, then
    // TriggerReceived. The listener's is therefore third from the end.
    EXPECT_EQ(journal_.lines.end()[-3], "IntoPlain: Playing->PlainEnd");
    // Menu->Playing also happened but does not end in a plain state, so one line is all the
    // listener may have written.
    EXPECT_EQ(std::count_if(journal_.lines.begin(), journal_.lines.end(),
                            [](const std::string& line) { return line.starts_with("IntoPlain"); }),
              1);
}

TEST_F(EasyTransitionListenerTest, ATerminalInitialStateStopsInsideRun) {
    AddListener<EasyFsaTerminalStopper>(authoredRoot(), "Stopper");
    SetInitial(won_);
    EasyFsa& fsa = BuildStopped();
    fsa.Run();
    // The stop happens during the change into Won, so the automaton is no longer running when
    // Run() returns.
    EXPECT_FALSE(fsa.IsRunning());
    // Stopped comes first for the journal because the updater, an earlier
    // subscriber of StateChanged, let the stopper stop the automaton.
    EXPECT_EQ(journal_.lines, (Lines{"Ran", "Stopped", "StateChanged(none->Won)"}));
}

TEST_F(EasyTransitionListenerTest, ListenersAfterTheStopperStillHearTheChangeAndTheTriggerFollows) {
    AddListener<EasyFsaTerminalStopper>(authoredRoot(), "Stopper");
    // Added after the stopper, so it is told of a change only after the stopper has acted on it.
    AddListener(authoredRoot(), "After");
    EasyFsa& fsa = BuildStopped();
    fsa.Run();
    fsa.Trigger(&start_);
    journal_.lines.clear();
    fsa.Trigger(&win_);
    // Stopping inside the change does not cut the call short: the later listener, the change event
    // and the trigger event all still follow.
    EXPECT_EQ(journal_.lines,
              (Lines{"Stopped", "After: Playing->Won", "StateChanged(Playing->Won)", "TriggerReceived(Win)"}));
    RunFor(0.1f);
    fsa.Trigger(&start_);
    // The four lines are the ones checked above, so neither the frames nor the extra trigger added
    // anything.
    EXPECT_EQ(journal_.lines.size(), 4u) << "a stopped automaton takes no triggers";
}

TEST_F(EasyTransitionListenerTest, WithStateChangesOffNoListenerIsToldAndTerminalStatesDoNotStop) {
    // Set on the authored updater before the build. The stopper is itself a listener, so it is cut
    // off along with the others.
    updater_.StateChangeEnabled = false;
    AddListener<EasyFsaTerminalStopper>(authoredRoot(), "Stopper");
    AddListener(authoredRoot(), "After");
    EasyFsa& fsa = BuildStopped();
    fsa.Run();
    fsa.Trigger(&start_);
    fsa.Trigger(&win_);
    // Won is reached and is terminal, but that alone does not stop the automaton; it takes a
    // stopper that is told of the change.
    EXPECT_TRUE(fsa.IsRunning());
    EXPECT_TRUE(fsa.IsInTerminalState());
    for (const std::string& line : journal_.lines) EXPECT_EQ(line.find(": "), std::string::npos) << line;
}

}  // namespace
