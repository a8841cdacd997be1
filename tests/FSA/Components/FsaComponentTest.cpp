/*
 * Checks what the automaton component adds around the automaton inside it: its answers before
 * creation, the sender its events name, and what disabling holds back. The scene has two states
 * joined both ways by one trigger, so each Start flips between Menu and Playing. Run on start is
 * off, and the tests enter the first state by calling Run() themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FSA/Components/Easy/EasyScene.h"
#include "FSA/Journal.h"

namespace {

using FsaTests::SetField;

using FsaTests::Journal;
using Kestrow::FSA::IFsa;
using Kestrow::FSA::StateChangeArgs;
using Kestrow::FSA::Components::Easy::EasyTrigger;
using Lines = std::vector<std::string>;

// The component wrapper, through its concrete form EasyFsa.
class FsaComponentTest : public FsaTests::EasySceneTest {
protected:
    FsaComponentTest() {
        SetField(authoredFsa(), "_runOnStart", false);
        EasyState& menu = AddState("Menu");
        EasyState& playing = AddState("Playing");
        AddTransition(menu, &start_, &playing);
        AddTransition(playing, &start_, &menu);
        SetInitial(menu);
    }

    EasyTrigger& start_ = MakeTrigger("Start");
};

TEST_F(FsaComponentTest, BeforeCreationCallsReportAnErrorAndReadsGiveNothing) {
    // The authored component is used directly and never built, so there is no inner automaton
    // behind it yet.
    EasyFsa& prototype = authoredFsa();
    EXPECT_EQ(prototype.InitialState(), nullptr);
    EXPECT_EQ(prototype.CurrentState(), nullptr);
    EXPECT_FALSE(prototype.IsRunning());
    prototype.SetInitialState(nullptr);
    prototype.Run();
    prototype.Trigger(&start_);
    prototype.Stop();
    // Four calls were made but three errors are expected, so at least one call reports nothing.
    // The count alone does not tell which.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 3u);
    ASSERT_FALSE(log().entries().empty());
    EXPECT_EQ(log().entries().front().message, "FSA was not initialized yet.");
    EXPECT_EQ(log().entries().front().context, "FSA (Kestrow.FSA.Components.Easy.EasyFsa)");
}

TEST_F(FsaComponentTest, EventsComeFromTheComponentNotTheInnerAutomaton) {
    EasyFsa& fsa = Build();
    std::vector<const IFsa<const EasyTrigger*>*> senders;
    const auto note = [&](IFsa<const EasyTrigger*>& sender) { senders.push_back(&sender); };
    fsa.Ran().Subscribe(this, note);
    fsa.StateChanged().Subscribe(
        this, [&](IFsa<const EasyTrigger*>& sender, const StateChangeArgs<const EasyTrigger*>&) { note(sender); });
    fsa.TriggerReceived().Subscribe(this, [&](IFsa<const EasyTrigger*>& sender, const EasyTrigger* const&) {
        note(sender);
    });
    fsa.Stopped().Subscribe(this, note);
    fsa.Run();
    fsa.Trigger(&start_);
    fsa.Stop();
    // Converted to the interface type first, so that the addresses compared are of the same base
    // class as the recorded senders.
    const IFsa<const EasyTrigger*>* component = &fsa;
    // Run() raises two events, the trigger raises two and Stop() raises one, which makes five, and
    // each must name the component as its sender.
    EXPECT_EQ(senders, (std::vector<const IFsa<const EasyTrigger*>*>(5, component)));
}

TEST_F(FsaComponentTest, WhileDisabledTheAutomatonWorksButTheComponentRaisesNothing) {
    EasyFsa& fsa = Build();
    Journal journal;
    journal.Watch(fsa);
    fsa.Run();
    fsa.SetEnabled(false);
    // The inner automaton moves from Menu to Playing here without any event from the component.
    fsa.Trigger(&start_);
    EXPECT_EQ(Journal::Name(fsa.CurrentState()), "Playing") << "the automaton moved";
    fsa.SetEnabled(true);
    EXPECT_EQ(journal.lines, (Lines{"Ran", "StateChanged(none->Menu)"})) << "the missed change is not told later";
    fsa.Trigger(&start_);
    // The next reported change starts from Playing, which shows that the silent move was real
    // although no line exists for it.
    EXPECT_EQ(journal.lines, (Lines{"Ran", "StateChanged(none->Menu)", "StateChanged(Playing->Menu)",
                                    "TriggerReceived(Start)"}))
        << "subscriptions survive disabling";
}

TEST_F(FsaComponentTest, WithoutAnAuthoredInitialStateRunFailsAsTheAutomatonDoes) {
    SetField(authoredFsa(), "_initialState", Engine::Ref<EasyStateBase>());
    EasyFsa& fsa = Build();
    // An explicit Run() without an initial state throws to the caller, while starting by itself on
    // the first frame logs an error instead.
    EXPECT_THROW(fsa.Run(), std::logic_error);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u) << "the automaton exists, so nothing is reported";
}

}  // namespace
