/*
 * Supplies the default state: it accepts a trigger, declines to move and still announces it.
 * Subclasses change the decision by overriding TriggersTransition.
 */
#include "FSA/Components/Easy/EasyStateBase.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::FSA::Components::Easy {

bool EasyStateBase::Trigger(IFsa<const EasyTrigger*>& fsa, const EasyTrigger* const& trigger,
                            IState<const EasyTrigger*>*& newState) {
    // EasyState::Trigger repeats this sequence of decision, then notification, so a change to the
    // order here must be made there too.
    const bool moves = TriggersTransition(fsa, trigger, newState);
    OnTriggerReceived(fsa, trigger);
    return moves;
}

std::string EasyStateBase::ToString() const { return Engine::TextForm(*this); }

bool EasyStateBase::TriggersTransition(IFsa<const EasyTrigger*>&, const EasyTrigger*,
                                       IState<const EasyTrigger*>*& newState) {
    // The destination is reset along with the refusal, so a caller's variable does not keep an old
    // state.
    newState = nullptr;
    return false;
}

}  // namespace Kestrow::FSA::Components::Easy

namespace {
using IEasyState = Kestrow::FSA::IState<const Kestrow::FSA::Components::Easy::EasyTrigger*>;
}

ENGINE_REGISTER_TYPE(IEasyState, "Kestrow.FSA.IState<Kestrow.FSA.Components.Easy.EasyTrigger>");
ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyStateBase, "Kestrow.FSA.Components.Easy.EasyStateBase")
    .Base<Engine::ScriptedComponent>()
    .Interface<IEasyState>()
    .Field("_isTerminal", &Kestrow::FSA::Components::Easy::EasyStateBase::_isTerminal);
