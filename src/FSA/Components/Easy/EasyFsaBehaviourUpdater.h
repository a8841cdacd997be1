#pragma once

#include <cstdint>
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

    void OnStateChanged(IFsa<const EasyTrigger*>& fsa, const StateChangeArgs<const EasyTrigger*>& args);

    // A transition listener as gathered on creation. The ready-made
    // listeners are sealed, so they are told through their own class: a
    // direct call that takes their inline checks in, where any other
    // listener is told through the interface. A gathered listener was a live
    // component, so only its liveness flag needs reading before each call.
    struct TransitionListener {
        enum class Kind : std::uint8_t { Other, StateOnlyObject, TerminalStopper };
        ITransitionListener<const EasyTrigger*>* listener;
        Engine::AliveToken alive;
        Kind kind;
    };

    Engine::Ref<EasyFsa> _fsa;
    std::vector<Engine::Ref<IStateBehaviour<const EasyTrigger*>>> _behaviours;
    std::vector<TransitionListener> _stateChangeListeners;
};

}  // namespace Kestrow::FSA::Components::Easy
