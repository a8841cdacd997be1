#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/Easy/EasyStateBase.h"

namespace Kestrow::FSA::Components::Easy {

// A state with authored transitions: on a trigger, the first entry of that
// very trigger asset names the next state. A trigger it does not list leaves
// the automaton where it is.
class EasyState : public EasyStateBase {
public:
    struct Transition {
        Engine::Ref<EasyTrigger> Trigger;     // the trigger on which the transition happens
        Engine::Ref<EasyStateBase> State;     // the destination
    };

    // The entries in list order.
    const std::vector<Transition>& Transitions() const { return _transitions; }

    // Reports entries without a trigger: they can never fire.
    void Awake() override;

    // As the base's; compiled with this class's decision in sight, so that
    // the decision is inlined when it is not overridden.
    bool Trigger(IFsa<const EasyTrigger*>& fsa, const EasyTrigger* const& trigger,
                 IState<const EasyTrigger*>*& newState) override;

protected:
    // An entry whose destination is missing reports an error and keeps the
    // automaton in this state, rather than moving it to no state.
    bool TriggersTransition(IFsa<const EasyTrigger*>& fsa, const EasyTrigger* trigger,
                            IState<const EasyTrigger*>*& newState) override;

private:
    ENGINE_REFLECT(EasyState)

    // Out of the trigger path: building the message needs a large frame.
    [[gnu::cold, gnu::noinline]] void ReportMissingDestination(std::size_t index, const EasyTrigger& trigger) const;

    std::vector<Transition> _transitions;
};

}  // namespace Kestrow::FSA::Components::Easy
