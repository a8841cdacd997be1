// The engine's side of component lifecycles: waking, enabling, disabling,
// starting, and the calls into component hooks.
#include <exception>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/HookCall.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

using detail::CallHook;

void Runtime::Activate(std::vector<Component*>& components) {
    // A stable insertion sort by execution order: it needs no buffer, so an
    // object switched on during play allocates nothing, and the usual list is
    // already in order or nearly so.
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component* component = components[i];
        const int order = component->componentType().ExecutionOrder();
        std::size_t j = i;
        // The strict comparison keeps equal orders in their given sequence: with orders 0, 5, 0
        // the last component moves ahead of the 5 but stays behind the first 0.
        for (; j > 0 && components[j - 1]->componentType().ExecutionOrder() > order; --j) {
            components[j] = components[j - 1];
        }
        components[j] = component;
    }
    for (Component* component : components) ActivateOne(*component);
}

// Wakes the component once in its life, then enables it if it may be enabled: it joins its hook
// lists, queues for Start and gets OnEnable. A throwing Awake is counted but does not keep the
// component from being enabled.
void Runtime::ActivateOne(Component& component) {
    SceneObject& owner = *component.owner_;
    if (!owner.HasLifecycle() || !owner.activeInHierarchy_ || component.IsDestroyRequested()) return;
    const Type& type = component.componentType();
    if (!component.awoken_) {
        // Set before the call, so an activation triggered from inside Awake does not run it again,
        // and an Awake that throws is not retried.
        component.awoken_ = true;
        if (type.Overrides(Hook::Awake) && !CallHook("Awake", component, [&] { component.Awake(); })) ++startFailures_;
    }
    // Awake can run arbitrary code, so activity and destruction are checked again. It may also
    // have enabled this component already through a nested activation.
    if (component.enabledActive_ || !component.IsEnabledSelf() || !owner.activeInHierarchy_ ||
        component.IsDestroyRequested() || !component.IsAlive()) {
        return;
    }
    // Set before OnEnable runs, so a component that switches itself off there passes the check in
    // Deactivate and leaves the lists again.
    component.enabledActive_ = true;
    const int order = type.ExecutionOrder();
    if (type.Overrides(Hook::FixedUpdate)) fixedUpdates_.Add(component, order);
    if (type.Overrides(Hook::Update)) updates_.Add(component, order);
    if (type.Overrides(Hook::LateUpdate)) lateUpdates_.Add(component, order);
    // A component switched off and on again before its Start is still queued, and the flag keeps
    // it from being queued twice.
    if (!component.started_ && !component.startQueued_ && type.Overrides(Hook::Start)) {
        component.startQueued_ = true;
        component.startSlot_ = pendingStarts_.size();
        pendingStarts_.push_back(&component);
    }
    if (type.Overrides(Hook::OnEnable) && !CallHook("OnEnable", component, [&] { component.OnEnable(); })) {
        ++startFailures_;
    }
}

// Undoes the enabling part of ActivateOne. Removal from a list the component never joined does
// nothing, so the overrides need no checking here.
void Runtime::Deactivate(Component& component) {
    if (!component.enabledActive_) return;
    // Cleared before OnDisable, so a nested call from that hook returns at once instead of running
    // it twice.
    component.enabledActive_ = false;
    fixedUpdates_.Remove(component);
    updates_.Remove(component);
    lateUpdates_.Remove(component);
    if (component.runningRoutines_ > 0) coroutines_.StopAll(component);
    if (component.componentType().Overrides(Hook::OnDisable)) {
        CallHook("OnDisable", component, [&] { component.OnDisable(); });
    }
}

void Runtime::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        // The swap leaves an empty queue for components enabled by the Starts below. The outer
        // loop then runs those too, so the call ends only when no Start is waiting.
        startsRunning_.swap(pendingStarts_);
        for (std::size_t i = 0; i < startsRunning_.size(); ++i) {
            Component* component = startsRunning_[i];
            if (component == nullptr) continue;
            component->startQueued_ = false;
            // A component disabled since it was queued loses its place. Its queued flag is already
            // cleared, so the next activation queues it again.
            if (!component->enabledActive_ || component->started_) continue;
            component->started_ = true;
            if (!CallHook("Start", *component, [&] { component->Start(); })) ++startFailures_;
        }
        startsRunning_.clear();
    }
}

}  // namespace Engine
