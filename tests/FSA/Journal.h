/*
 * Turns events into text by subscribing lambdas that append one line each to a shared list, so a
 * test can compare a whole sequence at once. One journal can watch an automaton and several
 * states, and the order of its lines is then the order in which the events reached it. Its address
 * is both the subscription key and what the lambdas capture, so it must stay in place for as long
 * as the watched objects may raise events.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "FSA/IFsa.h"

namespace FsaTests {

// Records the events of an automaton and its states as lines such as
// "Idle.TriggerReceived(go)", "StateChanged(Idle->Busy)", "TriggerReceived(go)",
// "Ran", "Stopped"; states are named by their object's name when they are
// components, else by their ToString().
class Journal {
public:
    // T is the trigger type; the Text overloads below handle strings and pointers to trigger
    // objects.
    template <class T>
    void Watch(Kestrow::FSA::IFsa<T>& fsa) {
        fsa.Ran().Subscribe(this, [this](Kestrow::FSA::IFsa<T>&) { lines.push_back("Ran"); });
        fsa.Stopped().Subscribe(this, [this](Kestrow::FSA::IFsa<T>&) { lines.push_back("Stopped"); });
        fsa.TriggerReceived().Subscribe(this, [this](Kestrow::FSA::IFsa<T>&, const T& trigger) {
            lines.push_back("TriggerReceived(" + Text(trigger) + ")");
        });
        fsa.StateChanged().Subscribe(this, [this](Kestrow::FSA::IFsa<T>&, const Kestrow::FSA::StateChangeArgs<T>& args) {
            lines.push_back("StateChanged(" + Name(args.OldState) + "->" + Name(args.NewState) + ")");
        });
    }

    template <class T>
    void Watch(Kestrow::FSA::IState<T>& state) {
        state.TriggerReceived().Subscribe(
            this, [this](Kestrow::FSA::IState<T>& sender, const Kestrow::FSA::TriggerArgs<T>& args) {
                lines.push_back(Name(&sender) + ".TriggerReceived(" + Text(args.Trigger) + ")");
            });
    }

    template <class T>
    static std::string Name(const Kestrow::FSA::IState<T>* state) {
        // An old state is null on the first change after Run; a new one is null when a callback
        // yields no state.
        if (state == nullptr) return "none";
        // Casts sideways, from the state interface to the component base of the same object; it
        // gives null for states built in code, which then fall through to ToString().
        if (const auto* component = dynamic_cast<const Engine::Component*>(state)) return component->name();
        return state->ToString();
    }

    std::vector<std::string> lines;

private:
    static std::string Text(const std::string& trigger) { return trigger; }
    // Taken for triggers passed as pointers, where null is written as "none".
    template <class P>
    static std::string Text(const P* trigger) {
        return trigger ? trigger->ToString() : "none";
    }
};

}  // namespace FsaTests
