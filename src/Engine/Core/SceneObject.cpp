/*
 * Manages an object's components, its children and whether it is active. An object is active in
 * the hierarchy when its own flag and those of all its ancestors are set, and the result is cached
 * per object. A change of flag or parent first refreshes that cache through the subtree and only
 * then lets the engine run hooks on the affected components. Objects owned by a template take
 * components too, but AddComponent neither registers nor activates them.
 */
#include "Engine/Core/SceneObject.h"

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

SceneObject::SceneObject(std::string name, ObjectTemplate* owningTemplate, const Type& transformType)
    : template_(owningTemplate) {
    SetName(std::move(name));
    // Checked before anything is created, because the static_casts below do not verify the type.
    if (!transformType.IsAssignableTo(TypeOf<Transform>()) || !transformType.CanCreateInstance()) {
        throw std::invalid_argument("a scene object's transform must be a Transform type, not " +
                                    transformType.FullName());
    }
    std::unique_ptr<Component> transform(static_cast<Component*>(transformType.CreateInstance()));
    transform_ = static_cast<Transform*>(transform.get());
    transform_->owner_ = this;
    // The list owns the transform and has it as first entry; transform_ is only a shortcut to it.
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::Make(std::string name, ObjectTemplate* owningTemplate,
                                               const Type& transformType) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), owningTemplate, transformType));
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Current().CreateSceneObject(std::move(name), parent);
}

SceneObject& SceneObject::CreateChild(std::string name) { return CreateChild(std::move(name), TypeOf<Transform>()); }

SceneObject& SceneObject::CreateChild(std::string name, const Type& transformType) {
    // A child follows its parent: live objects get theirs from the engine, template objects from
    // the same template.
    if (template_ == nullptr) return Current().CreateSceneObject(std::move(name), transform_, transformType);
    SceneObject& child = template_->Adopt(Make(std::move(name), template_, transformType));
    child.transform_->SetParent(transform_, false);
    return child;
}

void SceneObject::SetLayer(int layer) {
    // The limits match the 32 bits of a layer mask.
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("SceneObject.SetLayer: layer " + std::to_string(layer) + " is outside 0 to 31");
    }
    layer_ = layer;
}

// A top-level object counts as having an active parent. The parent's cached flag is read, so it
// must be up to date before its children are refreshed.
bool SceneObject::ParentActiveInHierarchy() const {
    const Transform* parent = transform_->parent();
    return parent == nullptr || parent->sceneObject().activeInHierarchy_;
}

// Recomputes the cached flag from the top down and collects the affected components, parents
// before children. A null list means that only flags are updated.
void SceneObject::RefreshActiveInHierarchy(bool parentActive, std::vector<Component*>* becameActive,
                                           std::vector<Component*>* becameInactive) {
    const bool active = parentActive && activeSelf_;
    // No change here means none below, so the walk stops. If a parent is switched off while a
    // child has its own flag off, the child's subtree is skipped, and it also stays inactive when
    // the parent comes back.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        if (active && becameActive) becameActive->push_back(component.get());
        // Components that are not currently enabled and active have nothing to undo, so they are
        // left out.
        if (!active && becameInactive && component->enabledActive_) becameInactive->push_back(component.get());
    }
    for (Transform* child : transform_->children()) {
        child->sceneObject().RefreshActiveInHierarchy(active, becameActive, becameInactive);
    }
}

void SceneObject::ApplyActivityChange() {
    if (!HasLifecycle()) {
        RefreshActiveInHierarchy(ParentActiveInHierarchy(), nullptr, nullptr);
        return;
    }
    Runtime& engine = Current();
    // Hooks run below may switch other objects and re-enter this method; each call then works on
    // its own list.
    Runtime::ScratchList scratch(engine);
    std::vector<Component*>& changed = scratch.items();
    const bool wasActive = activeInHierarchy_;
    // One list can serve both directions, since a single pass moves all changed objects the same
    // way.
    RefreshActiveInHierarchy(ParentActiveInHierarchy(), &changed, &changed);
    if (wasActive == activeInHierarchy_) return;
    // By now the flags of the whole subtree are final, so a hook that looks at a relative sees the
    // new state.
    if (activeInHierarchy_) {
        engine.Activate(changed);
    } else {
        for (Component* component : changed) engine.Deactivate(*component);
    }
}

void SceneObject::SetActive(bool active) {
    // Setting the same value again must not run hooks a second time.
    if (activeSelf_ == active) return;
    // Under an inactive parent only this flag changes; it takes effect once the parent becomes
    // active.
    activeSelf_ = active;
    ApplyActivityChange();
}

// Moving an object below an inactive parent switches its subtree off, and moving it out can switch
// it on again.
void SceneObject::OnParentChanged() { ApplyActivityChange(); }

// Makes all checks before creating anything, so a rejected type leaves the object unchanged.
Component& SceneObject::AddComponent(const Type& type) {
    if (!type.IsComponent() || !type.CanCreateInstance()) {
        throw std::invalid_argument("AddComponent: " + type.FullName() +
                                    " is not a component type that can be created");
    }
    if (type.IsAssignableTo(TypeOf<Transform>())) {
        throw std::invalid_argument("AddComponent: " + name() + " already has its transform");
    }
    if (type.DisallowsMultiple() && GetComponent(type) != nullptr) {
        throw std::invalid_argument("AddComponent: " + name() + " already carries a " + type.FullName() +
                                    ", and an object can carry only one");
    }
    std::unique_ptr<Component> made(static_cast<Component*>(type.CreateInstance()));
    // Stays valid after the move below, which passes on ownership but does not relocate the
    // component.
    Component& component = *made;
    // Must precede registration and activation, whose hooks may ask the component for its object.
    component.owner_ = this;
    components_.push_back(std::move(made));
    if (template_ == nullptr) {
        Runtime& engine = Current();
        engine.RegisterComponent(component);
        // On a suspended or inactive object the component is registered but not yet woken.
        if (!suspended_ && activeInHierarchy_) engine.ActivateOne(component);
    }
    return component;
}

// Returns the first match in list order, or null.
Component* SceneObject::GetComponent(const Type& type) const {
    for (const auto& component : components_) {
        if (type.Cast(component.get()) != nullptr) return component.get();
    }
    return nullptr;
}

Component* SceneObject::GetComponentInChildren(const Type& type, bool includeInactive) const {
    // An inactive object has no active descendants, so its whole subtree can be skipped.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (Component* found = GetComponent(type)) return found;
    for (const Transform* child : transform_->children()) {
        if (Component* found = child->sceneObject().GetComponentInChildren(type, includeInactive)) return found;
    }
    return nullptr;
}

// Appends to `found` without clearing it, each object's own matches before those of its children.
void SceneObject::GetComponentsInChildren(const Type& type, bool includeInactive,
                                          std::vector<Component*>& found) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (type.Cast(component.get()) != nullptr) found.push_back(component.get());
    }
    for (const Transform* child : transform_->children()) {
        child->sceneObject().GetComponentsInChildren(type, includeInactive, found);
    }
}

Component* SceneObject::GetComponentInParent(const Type& type, bool includeInactive) const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        const SceneObject& object = at->sceneObject();
        // Only skips this level, unlike the downward searches: an ancestor can be active although
        // this object is not.
        if (!includeInactive && !object.activeInHierarchy_) continue;
        if (Component* found = object.GetComponent(type)) return found;
    }
    return nullptr;
}

// Takes a depth-first snapshot of the subtree; the pointers own nothing and hold only while the
// components exist.
void SceneObject::CollectComponents(bool onlyActiveObjects, std::vector<Component*>& found) const {
    if (onlyActiveObjects && !activeInHierarchy_) return;
    for (const auto& component : components_) found.push_back(component.get());
    for (const Transform* child : transform_->children()) {
        child->sceneObject().CollectComponents(onlyActiveObjects, found);
    }
}

}  // namespace Engine
