#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/Easy/EasyStateBase.h"
#include "FSA/Components/Easy/EasyTrigger.h"
#include "FSA/Components/Easy/ITransitionListener.h"
#include "FSA/Components/Easy/StateList.h"

namespace Kestrow::FSA::Components::Easy {

// Base of transition listeners that act only on changes from accepted old
// states to accepted new states. With AcceptAnyOld (AcceptAnyNew) set every
// old (new) state is accepted; otherwise only those listed. A missing state
// (the old state of the change a run reports) matches no entry.
class EasyTransitionListener : public Engine::ScriptedComponent, public ITransitionListener<const EasyTrigger*> {
public:
    bool AcceptAnyOld = true;
    bool AcceptAnyNew = true;

    void OnTransition(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>* oldState,
                      IState<const EasyTrigger*>* newState) override;

    void AddAcceptedOldState(EasyStateBase* state);
    void RemoveAcceptedOldState(EasyStateBase* state);
    void AddAcceptedNewState(EasyStateBase* state);
    void RemoveAcceptedNewState(EasyStateBase* state);

protected:
    EasyTransitionListener() = default;

    virtual void TransitionAction(IFsa<const EasyTrigger*>& fsa, IState<const EasyTrigger*>* oldState,
                                  IState<const EasyTrigger*>* newState) = 0;
    // Inline, so that a final listener's checks take no calls.
    virtual bool AcceptsOld(const IState<const EasyTrigger*>* oldState) const {
        return AcceptAnyOld || detail::Holds(_acceptedOldStates, oldState);
    }
    virtual bool AcceptsNew(const IState<const EasyTrigger*>* newState) const {
        return AcceptAnyNew || detail::Holds(_acceptedNewStates, newState);
    }

private:
    ENGINE_REFLECT(EasyTransitionListener)
    std::vector<Engine::Ref<EasyStateBase>> _acceptedOldStates;
    std::vector<Engine::Ref<EasyStateBase>> _acceptedNewStates;
};

}  // namespace Kestrow::FSA::Components::Easy
