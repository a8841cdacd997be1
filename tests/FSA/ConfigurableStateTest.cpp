/*
 * Exercises states whose reactions are filled in at run time, with either a fixed target or a
 * callback that computes the next state. Most tests drive the state through a real Fsa, which asks
 * its current state about each trigger and then moves or stays. A trigger may hold both kinds of
 * reaction at once, in which case the callback decides, and whatever it returns is taken as the
 * move, even null. The last test swaps in NullState, which declines its triggers but still lets
 * them be reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FSA/ConfigurableState.h"
#include "FSA/Fsa.h"
#include "FSA/NullState.h"
#include "FSA/Journal.h"

namespace {

using FsaTests::Journal;
using Kestrow::FSA::ConfigurableState;
using Kestrow::FSA::Fsa;
using Kestrow::FSA::IFsa;
using Kestrow::FSA::IState;
using Kestrow::FSA::NullState;
using State = ConfigurableState<std::string>;

// A state is itself the range of its triggers; the copy makes them countable and indexable.
std::vector<std::string> TriggersOf(const State& state) { return {state.begin(), state.end()}; }

TEST(ConfigurableStateTest, ACallbackWinsOverATargetForTheSameTrigger) {
    State start;
    State target;
    State computed;
    const IFsa<std::string>* seenFsa = nullptr;
    const IState<std::string>* seenOriginal = nullptr;
    std::string seenTrigger;
    start.Add("go", &target);
    start.Add("go", [&](IFsa<std::string>& fsa, const std::string& trigger, IState<std::string>& original) {
        seenFsa = &fsa;
        seenTrigger = trigger;
        seenOriginal = &original;
        return static_cast<IState<std::string>*>(&computed);
    });
    Fsa<std::string> fsa(&start);
    fsa.Run();
    fsa.Trigger("go");
    // Ending in computed and not in target shows that the callback decided. The recorded arguments
    // show that it was given the automaton, the trigger and the state being left.
    EXPECT_EQ(fsa.CurrentState(), &computed);
    EXPECT_EQ(seenFsa, &fsa);
    EXPECT_EQ(seenTrigger, "go");
    EXPECT_EQ(seenOriginal, &start);
}

TEST(ConfigurableStateTest, ACallbackAlwaysMovesEvenToTheStateItWasGiven) {
    Journal journal;
    State start;
    start.Add("stay", [](IFsa<std::string>&, const std::string&, IState<std::string>& original) { return &original; });
    Fsa<std::string> fsa(&start);
    fsa.Run();
    // Watching starts after Run, so the journal holds the trigger's two lines alone: the change
    // and then the trigger.
    journal.Watch(fsa);
    fsa.Trigger("stay");
    ASSERT_EQ(journal.lines.size(), 2u);
    EXPECT_EQ(journal.lines[0], "StateChanged(" + start.ToString() + "->" + start.ToString() + ")");
}

TEST(ConfigurableStateTest, ALaterAddReplacesTheEarlierOfItsKind) {
    State start;
    State first;
    State second;
    start.Add("go", &first);
    // Both entries are targets, so this one overwrites the first. A target and a callback under
    // one trigger would instead be kept side by side.
    start.Add("go", &second);
    Fsa<std::string> fsa(&start);
    fsa.Run();
    fsa.Trigger("go");
    EXPECT_EQ(fsa.CurrentState(), &second);
}

TEST(ConfigurableStateTest, RemoveTakesATriggerOutOfBothKinds) {
    State start;
    State target;
    start.Add("go", &target);
    start.Add("go", [&](IFsa<std::string>&, const std::string&, IState<std::string>&) { return &target; });
    start.Add("other", &target);
    EXPECT_TRUE(start.ReactsOn("go"));
    // One call has to clear the target and the callback together; if either were left, ReactsOn
    // would still be true.
    start.Remove("go");
    EXPECT_FALSE(start.ReactsOn("go"));
    EXPECT_NO_THROW(start.Remove("never added"));
    Fsa<std::string> fsa(&start);
    fsa.Run();
    fsa.Trigger("go");
    // A trigger without a reaction leaves the current state as it was.
    EXPECT_EQ(fsa.CurrentState(), &start);
    start.ClearTriggers();
    EXPECT_FALSE(start.ReactsOn("other"));
    EXPECT_TRUE(TriggersOf(start).empty());
}

TEST(ConfigurableStateTest, EnumerationYieldsCallbackTriggersFirstAndEachTriggerOnce) {
    State start;
    State target;
    const auto stay = [](IFsa<std::string>&, const std::string&, IState<std::string>& original) { return &original; };
    start.Add("both", &target);
    start.Add("both", stay);
    start.Add("callback", stay);
    start.Add("target", &target);
    start.Add("other target", &target);
    const std::vector<std::string> triggers = TriggersOf(start);
    // Five calls to Add give four triggers, because "both" has a callback and a target but is
    // listed once, among the callbacks.
    ASSERT_EQ(triggers.size(), 4u);
    const std::vector<std::string> firstTwo(triggers.begin(), triggers.begin() + 2);
    // The order inside a kind is left open, so each half is compared as a permutation. This form
    // of is_permutation takes no end for the second range, which must be at least as long as the
    // first; here both have two elements.
    EXPECT_TRUE(std::is_permutation(firstTwo.begin(), firstTwo.end(), std::vector<std::string>{"both", "callback"}.begin()));
    const std::vector<std::string> lastTwo(triggers.begin() + 2, triggers.end());
    EXPECT_TRUE(std::is_permutation(lastTwo.begin(), lastTwo.end(),
                                    std::vector<std::string>{"target", "other target"}.begin()));
}

TEST(ConfigurableStateTest, TerminalSwitch) {
    State state;
    EXPECT_FALSE(state.IsTerminal());
    state.MakeTerminal();
    EXPECT_TRUE(state.IsTerminal());
    state.MakeNonTerminal();
    EXPECT_FALSE(state.IsTerminal());
}

TEST(ConfigurableStateTest, ACallbackYieldingNoStateLeavesTheAutomatonRunningWithoutOne) {
    Journal journal;
    State start;
    start.Add("lost", [](IFsa<std::string>&, const std::string&, IState<std::string>&) -> IState<std::string>* {
        return nullptr;
    });
    Fsa<std::string> fsa(&start);
    fsa.Run();
    // The null from the callback becomes the current state, while the automaton goes on running.
    fsa.Trigger("lost");
    EXPECT_EQ(fsa.CurrentState(), nullptr);
    EXPECT_TRUE(fsa.IsRunning());
    // Subscribed after the first trigger, so the empty journal speaks for the second one: with no
    // current state, not even the automaton's own TriggerReceived is raised.
    journal.Watch(fsa);
    fsa.Trigger("lost");
    EXPECT_TRUE(journal.lines.empty()) << "nothing to offer the trigger to";
}

TEST(NullStateTest, NeverMovesYetReportsEveryTrigger) {
    Journal journal;
    NullState<std::string> state;
    Fsa<std::string> fsa(&state);
    fsa.Run();
    journal.Watch(fsa);
    journal.Watch<std::string>(state);
    fsa.Trigger("a");
    fsa.Trigger("b");
    const std::string name = state.ToString();
    // For each trigger the state reports before the automaton does, and no StateChanged stands
    // between them.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{name + ".TriggerReceived(a)", "TriggerReceived(a)",
                                                       name + ".TriggerReceived(b)", "TriggerReceived(b)"}));
    EXPECT_EQ(fsa.CurrentState(), &state);
}

}  // namespace
