/*
 * Passes the life of an automaton on to the components around it. Awake finds the automaton on
 * this object and collects the behaviours and transition listeners of the hierarchy, once. While
 * the automaton runs, Update and FixedUpdate hand the elapsed time to the behaviours;
 * OnStateChanged, subscribed only while this component is enabled, hands each change to the
 * listeners.
 */
#include "FSA/Components/Easy/EasyFsaBehaviourUpdater.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/EasyFsaTerminalStopper.h"
#include "FSA/Components/Easy/EasyStateOnlyObject.h"

namespace Kestrow::FSA::Components::Easy {

void EasyFsaBehaviourUpdater::Awake() {
    _fsa = GetComponent<EasyFsa>();
    for (auto* behaviour : sceneObject().GetComponentsInChildren<IStateBehaviour<const EasyTrigger*>>()) {
        _behaviours.emplace_back(behaviour);
    }
    for (auto* listener : sceneObject().GetComponentsInChildren<ITransitionListener<const EasyTrigger*>>()) {
        using Kind = TransitionListener::Kind;
        // Worked out once here, so that a state change needs no dynamic casts. If both tests below
        // matched, the later one would win.
        Kind kind = Kind::Other;
        if (dynamic_cast<EasyStateOnlyObject*>(listener) != nullptr) kind = Kind::StateOnlyObject;
        if (dynamic_cast<EasyFsaTerminalStopper*>(listener) != nullptr) kind = Kind::TerminalStopper;
        // Found among components, so an engine object.
        const auto& component = dynamic_cast<const Engine::EngineObject&>(*listener);
        // The listener is kept as a plain pointer, which cannot tell that its object is gone; the
        // token stored beside it can.
        _stateChangeListeners.push_back({listener, component.LivenessToken(), kind});
    }
}

void EasyFsaBehaviourUpdater::OnEnable() {
    // Relies on Awake having filled _fsa; without an automaton there is nothing to subscribe to.
    if (EasyFsa* fsa = _fsa.get()) fsa->StateChanged().Subscribe<&EasyFsaBehaviourUpdater::OnStateChanged>(this);
}

void EasyFsaBehaviourUpdater::OnDisable() {
    if (EasyFsa* fsa = _fsa.get()) fsa->StateChanged().Unsubscribe<&EasyFsaBehaviourUpdater::OnStateChanged>(this);
}

void EasyFsaBehaviourUpdater::Update() {
    EasyFsa* fsa = _fsa.get();
    // Checked once, before the loop: when a behaviour stops the automaton, those after it still
    // get their call in this frame.
    if (fsa == nullptr || !fsa->IsRunning() || !UpdateEnabled) return;
    const float deltaTime = Engine::Time::deltaTime();
    for (const auto& entry : _behaviours) {
        if (auto* behaviour = entry.get()) behaviour->TryInvokeUpdate(deltaTime, *fsa);
    }
}

void EasyFsaBehaviourUpdater::FixedUpdate() {
    EasyFsa* fsa = _fsa.get();
    if (fsa == nullptr || !fsa->IsRunning() || !PhysicsStepEnabled) return;
    const float deltaTime = Engine::Time::fixedDeltaTime();
    for (const auto& entry : _behaviours) {
        if (auto* behaviour = entry.get()) behaviour->TryInvokePhysicsStep(deltaTime, *fsa);
    }
}

// The sender is the automaton this updater subscribed to.
void EasyFsaBehaviourUpdater::OnStateChanged(IFsa<const EasyTrigger*>& fsa,
                                             const StateChangeArgs<const EasyTrigger*>& args) {
    // Changes that arrive while the switch is off are dropped, not queued for later.
    if (!StateChangeEnabled) return;
    for (const TransitionListener& entry : _stateChangeListeners) {
        // Must precede every use of the pointer, which dangles once the listener is destroyed.
        if (!*entry.alive) continue;  // destroyed since
        ITransitionListener<const EasyTrigger*>* listener = entry.listener;
        // The static casts hold only because Awake tested the actual class before recording the
        // kind. A new kind needs both a test there and a case here.
        switch (entry.kind) {
            case TransitionListener::Kind::StateOnlyObject:
                static_cast<EasyStateOnlyObject*>(listener)->OnTransition(fsa, args.OldState, args.NewState);
                break;
            case TransitionListener::Kind::TerminalStopper:
                static_cast<EasyFsaTerminalStopper*>(listener)->OnTransition(fsa, args.OldState, args.NewState);
                break;
            case TransitionListener::Kind::Other:
                listener->OnTransition(fsa, args.OldState, args.NewState);
                break;
        }
    }
}

}  // namespace Kestrow::FSA::Components::Easy

// Each registered switch gates one path: with UpdateEnabled off, physics steps and state changes
// still get through.
ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater,
                     "Kestrow.FSA.Components.Easy.EasyFsaBehaviourUpdater")
    .Base<Engine::ScriptedComponent>()
    .Field("UpdateEnabled", &Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater::UpdateEnabled)
    .Field("PhysicsStepEnabled", &Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater::PhysicsStepEnabled)
    .Field("StateChangeEnabled", &Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater::StateChangeEnabled)
    .DisallowMultiple();
