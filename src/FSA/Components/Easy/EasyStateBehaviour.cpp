/*
 * Gates the update hooks behind the behaviour's own switch and its accepted states. The current
 * state is read from the automaton on each call and nothing is remembered between calls, so a
 * change to the switch or the list takes effect at the next one.
 */
#include "FSA/Components/Easy/EasyStateBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/StateList.h"

namespace Kestrow::FSA::Components::Easy {

void EasyStateBehaviour::TryInvokeUpdate(float deltaTime, IFsa<const EasyTrigger*>& fsa) {
    // The switch is tested first, so Accepts is not asked while the behaviour is off. With no
    // current state, the default Accepts refuses.
    if (_enabled && Accepts(fsa.CurrentState())) OnUpdate(deltaTime, fsa);
}

void EasyStateBehaviour::TryInvokePhysicsStep(float deltaTime, IFsa<const EasyTrigger*>& fsa) {
    if (_enabled && Accepts(fsa.CurrentState())) OnPhysicsStep(deltaTime, fsa);
}

// Nothing is checked for duplicates: a state added twice is still accepted after one removal.
void EasyStateBehaviour::AddAcceptedState(EasyStateBase* state) { _acceptedStates.emplace_back(state); }

void EasyStateBehaviour::RemoveAcceptedState(EasyStateBase* state) { detail::RemoveFirst(_acceptedStates, state); }

// Both hooks are empty rather than pure, so a subclass overrides just the one it needs.
void EasyStateBehaviour::OnUpdate(float, IFsa<const EasyTrigger*>&) {}

void EasyStateBehaviour::OnPhysicsStep(float, IFsa<const EasyTrigger*>&) {}

bool EasyStateBehaviour::Accepts(const IState<const EasyTrigger*>* state) const {
    return detail::Holds(_acceptedStates, state);
}

}  // namespace Kestrow::FSA::Components::Easy

namespace {
using IEasyStateBehaviour =
    Kestrow::FSA::Components::Easy::IStateBehaviour<const Kestrow::FSA::Components::Easy::EasyTrigger*>;
}

ENGINE_REGISTER_TYPE(IEasyStateBehaviour,
                     "Kestrow.FSA.Components.Easy.IStateBehaviour<Kestrow.FSA.Components.Easy.EasyTrigger>");
ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyStateBehaviour,
                     "Kestrow.FSA.Components.Easy.EasyStateBehaviour")
    .Base<Engine::ScriptedComponent>()
    .Interface<IEasyStateBehaviour>()
    .Field("_enabled", &Kestrow::FSA::Components::Easy::EasyStateBehaviour::_enabled)
    .Field("_acceptedStates", &Kestrow::FSA::Components::Easy::EasyStateBehaviour::_acceptedStates);
