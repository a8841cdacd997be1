#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/Easy/EasyStateBase.h"
#include "FSA/Components/Easy/EasyTrigger.h"
#include "FSA/Components/Easy/IStateBehaviour.h"

namespace Kestrow::FSA::Components::Easy {

// Base of per-state behaviours, run by the EasyFsaBehaviourUpdater of the
// automaton above it while the automaton is in one of the accepted states and
// the behaviour's own Enabled switch is on (the component's switch does not
// matter). An empty accepted list accepts nothing.
class EasyStateBehaviour : public Engine::ScriptedComponent, public IStateBehaviour<const EasyTrigger*> {
public:
    bool Enabled() const override { return _enabled; }
    void Enabled(bool enabled) override { _enabled = enabled; }
    void TryInvokeUpdate(float deltaTime, IFsa<const EasyTrigger*>& fsa) override;
    void TryInvokePhysicsStep(float deltaTime, IFsa<const EasyTrigger*>& fsa) override;

    // Duplicates are allowed; removing takes out the first equal entry.
    void AddAcceptedState(EasyStateBase* state);
    void RemoveAcceptedState(EasyStateBase* state);

    void Awake() final { OnCreated(); }

protected:
    EasyStateBehaviour() = default;

    virtual void OnCreated() {}
    virtual void OnUpdate(float deltaTime, IFsa<const EasyTrigger*>& fsa);
    virtual void OnPhysicsStep(float deltaTime, IFsa<const EasyTrigger*>& fsa);
    virtual bool Accepts(const IState<const EasyTrigger*>* state) const;

private:
    ENGINE_REFLECT(EasyStateBehaviour)
    bool _enabled = true;
    std::vector<Engine::Ref<EasyStateBase>> _acceptedStates;
};

}  // namespace Kestrow::FSA::Components::Easy
