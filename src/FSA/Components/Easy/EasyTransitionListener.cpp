/*
 * Passes a state change on to the subclass's TransitionAction only if both its old and its new
 * state are accepted, and maintains the two lists consulted for that.
 */
#include "FSA/Components/Easy/EasyTransitionListener.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/StateList.h"

namespace Kestrow::FSA::Components::Easy {

void EasyTransitionListener::OnTransition(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>* oldState,
                                          IState<const EasyTrigger*>* newState) {
    // With AcceptAnyOld off, A the only listed old state and AcceptAnyNew on, A to B acts while B
    // to A does not.
    if (AcceptsOld(oldState) && AcceptsNew(newState)) TransitionAction(fsa, oldState, newState);
}

// Adding a state does not clear AcceptAnyOld, and while that flag is set the list has no
// influence.
void EasyTransitionListener::AddAcceptedOldState(EasyStateBase* state) { _acceptedOldStates.emplace_back(state); }

// Removing the last entry while AcceptAnyOld is off leaves no old state accepted, which silences
// the listener.
void EasyTransitionListener::RemoveAcceptedOldState(EasyStateBase* state) {
    detail::RemoveFirst(_acceptedOldStates, state);
}

void EasyTransitionListener::AddAcceptedNewState(EasyStateBase* state) { _acceptedNewStates.emplace_back(state); }

// One entry goes per call, so a state listed twice stays accepted until it is removed twice.
void EasyTransitionListener::RemoveAcceptedNewState(EasyStateBase* state) {
    detail::RemoveFirst(_acceptedNewStates, state);
}

}  // namespace Kestrow::FSA::Components::Easy

namespace {
using IEasyTransitionListener =
    Kestrow::FSA::Components::Easy::ITransitionListener<const Kestrow::FSA::Components::Easy::EasyTrigger*>;
}

ENGINE_REGISTER_TYPE(IEasyTransitionListener,
                     "Kestrow.FSA.Components.Easy.ITransitionListener<Kestrow.FSA.Components.Easy.EasyTrigger>");
ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyTransitionListener,
                     "Kestrow.FSA.Components.Easy.EasyTransitionListener")
    .Base<Engine::ScriptedComponent>()
    .Interface<IEasyTransitionListener>()
    .Field("AcceptAnyOld", &Kestrow::FSA::Components::Easy::EasyTransitionListener::AcceptAnyOld)
    .Field("_acceptedOldStates", &Kestrow::FSA::Components::Easy::EasyTransitionListener::_acceptedOldStates)
    .Field("AcceptAnyNew", &Kestrow::FSA::Components::Easy::EasyTransitionListener::AcceptAnyNew)
    .Field("_acceptedNewStates", &Kestrow::FSA::Components::Easy::EasyTransitionListener::_acceptedNewStates);
