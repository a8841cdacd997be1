#pragma once

#include <exception>
#include <vector>

#include "Engine/Core/EngineObject.h"

namespace Engine {

class Collider;
class Component;
class SceneObject;
class Transform;

namespace detail {
void LogHookError(const char* hook, Component& component, const std::exception& error);
}

// A part of a scene object. Lifecycle hooks are virtual and empty; a type is
// visited for a hook only when it overrides it (decided when the type
// registers), so override them publicly. The engine calls them:
//   Awake        once, when the object is first active in the hierarchy
//   OnEnable     each time the component becomes enabled and active
//   OnDisable    each time it stops being so
//   Start        once, at the beginning of the first frame after its first enable
//   FixedUpdate  each physics step, before the step
//   Update       each frame
//   LateUpdate   each frame, after all updates, coroutines and tweens
//   OnDestroy    when destroyed, if Awake ran
//   OnTriggerEnter/Stay/Exit   after each physics step, for trigger contacts
//   OnParticleSystemStopped    when a particle system on the object ends
//   OnValidate   when authored values changed (content tools and tests)
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    const std::string& name() const override;
    void SetName(std::string name) override;
    Transform& transform() const;

    // True while the component is enabled and its object active in the
    // hierarchy (between its OnEnable and OnDisable).
    bool isActiveAndEnabled() const { return enabledActive_; }
    // Whether the component itself is switched on; always true for components
    // that cannot be switched off.
    virtual bool IsEnabledSelf() const { return true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnParticleSystemStopped() {}
    virtual void OnValidate() {}

    // Lookups on this component's scene object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class Runtime;
    friend class SceneObject;
    friend class HookList;
    friend class CoroutineScheduler;
    friend void detail::LogHookError(const char* hook, Component& component, const std::exception& error);

    const Type& componentType() const;

    SceneObject* owner_ = nullptr;
    mutable const Type* type_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    std::size_t startSlot_ = 0;  // its place in the list of pending Starts while queued
    bool enabledActive_ = false;
    bool missingReferenceLogged_ = false;
    int runningRoutines_ = 0;
    std::size_t registryIndex_ = 0;
    std::size_t hookSlot_[3] = {0, 0, 0};
    int hookOrder_[3] = {0, 0, 0};
    bool inHook_[3] = {false, false, false};
};

}  // namespace Engine
