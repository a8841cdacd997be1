/*
 * Stops the automaton from inside the transition notification; the checks in OnTransition have
 * already found the new state terminal, so the action ignores both states it is given.
 */
#include "FSA/Components/Easy/EasyFsaTerminalStopper.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::FSA::Components::Easy {

void EasyFsaTerminalStopper::TransitionAction(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>*,
                                              IState<const EasyTrigger*>*) {
    fsa.Stop();
}

}  // namespace Kestrow::FSA::Components::Easy

ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyFsaTerminalStopper,
                     "Kestrow.FSA.Components.Easy.EasyFsaTerminalStopper")
    .Base<Kestrow::FSA::Components::Easy::EasyTransitionListener>();
