#pragma once

#include "FSA/Components/Easy/EasyTransitionListener.h"

namespace Kestrow::FSA::Components::Easy {

// Stops the automaton when it enters a terminal state (among the accepted
// new states).
class EasyFsaTerminalStopper final : public EasyTransitionListener {
protected:
    void TransitionAction(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>* oldState,
                          IState<const EasyTrigger*>* newState) override;
    bool AcceptsNew(const IState<const EasyTrigger*>* newState) const override;
};

}  // namespace Kestrow::FSA::Components::Easy
