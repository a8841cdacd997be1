#include "FSA/Components/Easy/EasyFsaBehaviourUpdater.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::FSA::Components::Easy {

void EasyFsaBehaviourUpdater::Awake() {
    _fsa = GetComponent<EasyFsa>();
    for (auto* behaviour : sceneObject().GetComponentsInChildren<IStateBehaviour<const EasyTrigger*>>()) {
        _behaviours.emplace_back(behaviour);
    }
    for (auto* listener : sceneObject().GetComponentsInChildren<ITransitionListener<const EasyTrigger*>>()) {
        _stateChangeListeners.emplace_back(listener);
    }
}

void EasyFsaBehaviourUpdater::OnEnable() {
    if (EasyFsa* fsa = _fsa.get()) fsa->StateChanged().Subscribe(this, &EasyFsaBehaviourUpdater::OnStateChanged);
}

void EasyFsaBehaviourUpdater::OnDisable() {
    if (EasyFsa* fsa = _fsa.get()) fsa->StateChanged().Unsubscribe(this, &EasyFsaBehaviourUpdater::OnStateChanged);
}

void EasyFsaBehaviourUpdater::Update() {
    EasyFsa* fsa = _fsa.get();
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

void EasyFsaBehaviourUpdater::OnStateChanged(IFsa<const EasyTrigger*>&,
                                             const StateChangeArgs<const EasyTrigger*>& args) {
    EasyFsa* fsa = _fsa.get();
    if (fsa == nullptr || !StateChangeEnabled) return;
    for (const auto& entry : _stateChangeListeners) {
        if (auto* listener = entry.get()) listener->OnTransition(*fsa, args.OldState, args.NewState);
    }
}

}  // namespace Kestrow::FSA::Components::Easy

ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater,
                     "Kestrow.FSA.Components.Easy.EasyFsaBehaviourUpdater")
    .Base<Engine::ScriptedComponent>()
    .Field("UpdateEnabled", &Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater::UpdateEnabled)
    .Field("PhysicsStepEnabled", &Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater::PhysicsStepEnabled)
    .Field("StateChangeEnabled", &Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater::StateChangeEnabled)
    .DisallowMultiple();
