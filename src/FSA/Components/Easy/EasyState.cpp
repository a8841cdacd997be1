/*
 * Decides where a trigger leads by scanning the authored transitions in list order. Trigger takes
 * the decision from TriggersTransition, then calls OnTriggerReceived and returns the decision;
 * moving the automaton is left to the caller.
 */
#include "FSA/Components/Easy/EasyState.h"

#include <string>

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::FSA::Components::Easy {

// Only reports: the faulty entries stay in the list, so the zero-based indexes in later messages
// still match the authored order.
void EasyState::Awake() {
    for (std::size_t index = 0; index < _transitions.size(); ++index) {
        if (!_transitions[index].Trigger) {
            Engine::Log::Error("Transition " + std::to_string(index) + " has no trigger and can never fire.", this);
        }
    }
}

bool EasyState::Trigger(IFsa<const EasyTrigger*>& fsa, const EasyTrigger* const& trigger,
                        IState<const EasyTrigger*>*& newState) {
    // Decided before the notification, so nothing a listener does can change the value returned.
    const bool moves = TriggersTransition(fsa, trigger, newState);
    OnTriggerReceived(fsa, trigger);
    return moves;
}

bool EasyState::TriggersTransition(IFsa<const EasyTrigger*>&, const EasyTrigger* trigger,
                                   IState<const EasyTrigger*>*& newState) {
    // Cleared first, so that each path returning false leaves no destination from an earlier call
    // behind.
    newState = nullptr;
    // Without this test a null trigger would match an entry whose own trigger is unset.
    if (trigger == nullptr) return false;
    for (const Transition& entry : _transitions) {
        if (entry.Trigger.get() != trigger) continue;
        EasyStateBase* destination = entry.State.get();
        // The first match ends the search even when it leads nowhere: with entries A to none, then
        // A to S, trigger A reports entry 0 and entry 1 is not tried.
        if (destination == nullptr) {
            // The index is the entry's distance from the start of the vector, which works only
            // while the loop variable is a reference, not a copy.
            ReportMissingDestination(static_cast<std::size_t>(&entry - _transitions.data()), *trigger);
            return false;
        }
        newState = destination;
        return true;
    }
    return false;
}

void EasyState::ReportMissingDestination(std::size_t index, const EasyTrigger& trigger) const {
    Engine::Log::Error("Transition " + std::to_string(index) + " on trigger " + trigger.ToString() +
                           " has no destination state; staying in this state.",
                       this);
}

}  // namespace Kestrow::FSA::Components::Easy

ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyState::Transition,
                     "Kestrow.FSA.Components.Easy.EasyState.Transition")
    .Field("Trigger", &Kestrow::FSA::Components::Easy::EasyState::Transition::Trigger)
    .Field("State", &Kestrow::FSA::Components::Easy::EasyState::Transition::State);
ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyState, "Kestrow.FSA.Components.Easy.EasyState")
    .Base<Kestrow::FSA::Components::Easy::EasyStateBase>()
    .Field("_transitions", &Kestrow::FSA::Components::Easy::EasyState::_transitions);
