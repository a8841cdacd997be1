#pragma once

#include "FSA/IFsa.h"

namespace Kestrow::FSA::Components::Easy {

// Told of every state change of an automaton; either state may be none.
template <class T>
class ITransitionListener {
public:
    virtual ~ITransitionListener() = default;
    virtual void OnTransition(IFsa<T>& fsa, IState<T>* oldState, IState<T>* newState) = 0;
};

}  // namespace Kestrow::FSA::Components::Easy
