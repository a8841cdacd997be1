#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {

class ObjectTemplate;
class Transform;

// An object in a scene: name, tag, layer, activity, a Transform (always its
// first component) and an ordered list of components. A scene object is
// either live (owned by the engine, with lifecycle) or a prototype inside an
// ObjectTemplate (never woken; a description to instantiate).
class SceneObject : public EngineObject {
public:
    ~SceneObject() override;

    // A new live object at the top level or under `parent`, in the current
    // engine; active unless made inactive.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    // A new child in the same place as this object (live, or the same template).
    SceneObject& CreateChild(std::string name);
    SceneObject& CreateChild(std::string name, const Type& transformType);

    Transform& transform() const { return *transform_; }
    bool IsPrototype() const { return template_ != nullptr; }
    ObjectTemplate* OwningTemplate() const { return template_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Throws std::out_of_range outside 0 to 31.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating wakes and enables the components that become active (by
    // execution order); deactivating disables them.
    void SetActive(bool active);

    // Adds a component; on a live active object it wakes and enables at once.
    // Throws std::invalid_argument when the type is not a component type, is
    // abstract, or allows one per object and one is there.
    Component& AddComponent(const Type& type);
    template <class T>
    T& AddComponent() {
        return *static_cast<T*>(TypeOf<T>().Cast(&AddComponent(TypeOf<T>())));
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lookups by type; T may be an interface. "InChildren" includes the object
    // itself and searches depth first; "InParent" the object and its ancestors,
    // nearest first. Without includeInactive only active objects count.
    Component* GetComponent(const Type& type) const;
    template <class T>
    T* GetComponent() const {
        return Cast<T>(GetComponent(TypeOf<T>()));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (T* cast = Cast<T>(component.get())) found.push_back(cast);
        }
        return found;
    }
    Component* GetComponentInChildren(const Type& type, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return Cast<T>(GetComponentInChildren(TypeOf<T>(), includeInactive));
    }
    void GetComponentsInChildren(const Type& type, bool includeInactive, std::vector<Component*>& found) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Component*> components;
        GetComponentsInChildren(TypeOf<T>(), includeInactive, components);
        std::vector<T*> found;
        found.reserve(components.size());
        for (Component* component : components) found.push_back(Cast<T>(component));
        return found;
    }
    Component* GetComponentInParent(const Type& type, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return Cast<T>(GetComponentInParent(TypeOf<T>(), includeInactive));
    }

    // Set by DontDestroyOnLoad: the object survives scene loads.
    bool IsPersistent() const { return persistent_; }

private:
    friend class Runtime;
    friend class ObjectTemplate;
    friend class Transform;
    friend class ObjectCloner;

    SceneObject(std::string name, ObjectTemplate* owningTemplate, const Type& transformType);
    static std::unique_ptr<SceneObject> Make(std::string name, ObjectTemplate* owningTemplate,
                                             const Type& transformType);

    template <class T>
    static T* Cast(Component* component) {
        return component ? static_cast<T*>(TypeOf<T>().Cast(component)) : nullptr;
    }
    // Recomputes activeInHierarchy below a change and collects the components
    // that became active or stopped being enabled-and-active.
    void RefreshActiveInHierarchy(bool parentActive, std::vector<Component*>* becameActive,
                                  std::vector<Component*>* becameInactive);
    bool ParentActiveInHierarchy() const;
    void ApplyActivityChange();
    void OnParentChanged();
    bool HasLifecycle() const { return template_ == nullptr && !suspended_; }
    void CollectComponents(bool onlyActiveObjects, std::vector<Component*>& found) const;

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool suspended_ = false;  // being built by a clone: no lifecycle yet
    ObjectTemplate* template_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t registryIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
