#pragma once

#include <type_traits>

#include "FSA/Components/Easy/EasyTransitionListener.h"

namespace Kestrow::FSA::Components::Easy {

// A transition listener that acts only when both states are of the given
// state types; a missing state is of neither, so it never reacts to the
// change a run reports. A concrete subclass registers with
// `.Base<Kestrow::FSA::Components::Easy::EasyTransitionListener>()`.
template <class TOld, class TNew>
class EasyTransitionListenerOf : public EasyTransitionListener {
    static_assert(std::is_base_of_v<IState<const EasyTrigger*>, TOld> &&
                      std::is_base_of_v<IState<const EasyTrigger*>, TNew>,
                  "both types must be states of the scene-configured automaton");

protected:
    void TransitionAction(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>* oldState,
                          IState<const EasyTrigger*>* newState) final {
        auto* typedOld = dynamic_cast<TOld*>(oldState);
        auto* typedNew = dynamic_cast<TNew*>(newState);
        if (typedOld != nullptr && typedNew != nullptr) TransitionAction(fsa, *typedOld, *typedNew);
    }
    virtual void TransitionAction(IFsa<const EasyTrigger*>& fsa, TOld& oldState, TNew& newState) = 0;
};

}  // namespace Kestrow::FSA::Components::Easy
