#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/IState.h"
#include "FSA/Notify.h"
#include "FSA/Components/Easy/EasyTrigger.h"

namespace Kestrow::FSA::Components::Easy {

// A state of the scene-configured automaton, as a component. This base has
// no transitions: it never leaves itself (EasyState adds authored ones).
class EasyStateBase : public Engine::ScriptedComponent, public IState<const EasyTrigger*> {
public:
    // Decides through TriggersTransition, then raises TriggerReceived (for
    // every offered trigger), and returns the decision.
    bool Trigger(IFsa<const EasyTrigger*>& fsa, const EasyTrigger* const& trigger,
                 IState<const EasyTrigger*>*& newState) override;
    TriggerReceivedSink TriggerReceived() override { return TriggerReceivedSink(_triggerReceived); }
    bool IsTerminal() const override { return _isTerminal; }
    // "Name (Full.Type)" of the component, naming its object.
    std::string ToString() const override;

protected:
    EasyStateBase() = default;

    virtual bool TriggersTransition(IFsa<const EasyTrigger*>& fsa, const EasyTrigger* trigger,
                                    IState<const EasyTrigger*>*& newState);
    // Inline, so that a trigger nobody listens to costs the states a test.
    virtual void OnTriggerReceived(IFsa<const EasyTrigger*>& fsa, const EasyTrigger* trigger) {
        FSA::detail::Notify(_triggerReceived, *this, TriggerArgs<const EasyTrigger*>{&fsa, trigger});
    }

private:
    ENGINE_REFLECT(EasyStateBase)

    bool _isTerminal = false;
    Engine::Event<IState<const EasyTrigger*>&, const TriggerArgs<const EasyTrigger*>&> _triggerReceived;
};

}  // namespace Kestrow::FSA::Components::Easy
