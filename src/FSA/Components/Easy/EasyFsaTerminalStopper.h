#pragma once

#include "FSA/Components/Easy/EasyTransitionListener.h"

namespace Kestrow::FSA::Components::Easy {

// Stops the automaton when it enters a terminal state (among the accepted
// new states).
class EasyFsaTerminalStopper final : public EasyTransitionListener {
public:
    // The base rule, with this final class's checks called directly.
    void OnTransition(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>* oldState,
                      IState<const EasyTrigger*>* newState) override {
        if (AcceptsOld(oldState) && AcceptsNew(newState)) TransitionAction(fsa, oldState, newState);
    }

protected:
    void TransitionAction(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>* oldState,
                          IState<const EasyTrigger*>* newState) override;
    bool AcceptsNew(const IState<const EasyTrigger*>* newState) const override {
        return EasyTransitionListener::AcceptsNew(newState) && newState != nullptr && newState->IsTerminal();
    }
};

}  // namespace Kestrow::FSA::Components::Easy
