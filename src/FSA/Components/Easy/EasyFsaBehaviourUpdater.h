#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/Easy/EasyFsa.h"
#include "FSA/Components/Easy/IStateBehaviour.h"
#include "FSA/Components/Easy/ITransitionListener.h"

namespace Kestrow::FSA::Components::Easy {

// Runs the per-state behaviours and tells the transition listeners of the
// EasyFsa on its own object. Both are gathered once, on creation, from the
// object and its active descendants in hierarchy order; components added or
// activated later are never called. At most one per object.
class EasyFsaBehaviourUpdater final : public Engine::ScriptedComponent {
public:
    bool UpdateEnabled = true;
    bool PhysicsStepEnabled = true;
    bool StateChangeEnabled = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    ENGINE_REFLECT(EasyFsaBehaviourUpdater)

    void OnStateChanged(IFsa<const EasyTrigger*>& sender, const StateChangeArgs<const EasyTrigger*>& args);

    Engine::Ref<EasyFsa> _fsa;
    std::vector<Engine::Ref<IStateBehaviour<const EasyTrigger*>>> _behaviours;
    std::vector<Engine::Ref<ITransitionListener<const EasyTrigger*>>> _stateChangeListeners;
};

}  // namespace Kestrow::FSA::Components::Easy
