// The engine's side of object ownership: creating, registering, destroying
// and finding scene objects, components and assets.
#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/HookCall.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {

SceneObject& Runtime::CreateSceneObject(std::string name, Transform* parent) {
    return CreateSceneObject(std::move(name), parent, TypeOf<Transform>());
}

SceneObject& Runtime::CreateSceneObject(std::string name, Transform* parent, const Type& transformType) {
    // Checked before anything is made, so a refused call leaves the registries unchanged.
    if (parent != nullptr && parent->sceneObject().IsPrototype()) {
        throw std::invalid_argument("CreateSceneObject: the parent of a live object cannot be a template's object");
    }
    auto made = SceneObject::Make(std::move(name), nullptr, transformType);
    SceneObject& object = *made;
    AdoptSceneObject(std::move(made));
    // Parenting comes last, when the object and its components already have their registry slots.
    if (parent != nullptr) object.transform().SetParent(parent, false);
    return object;
}

void Runtime::AdoptSceneObject(std::unique_ptr<SceneObject> object) {
    // Each object remembers its slot, so Unregister can clear it without a search: the object
    // added to a list of two gets index 2.
    object->registryIndex_ = objects_.size();
    SceneObject& adopted = *object;
    objects_.push_back(std::move(object));
    for (const auto& component : adopted.components_) RegisterComponent(*component);
}

void Runtime::RegisterComponent(Component& component) {
    component.registryIndex_ = components_.size();
    // This list only points at components; their scene objects own them.
    components_.push_back(&component);
}

// Takes ownership. The returned reference outlasts growth of assets_, since only the owning
// pointers move.
Asset& Runtime::AdoptAsset(std::unique_ptr<Asset> asset) {
    if (!asset) throw std::invalid_argument("AdoptAsset: the asset is null");
    assets_.push_back(std::move(asset));
    return *assets_.back();
}

// Only marks and queues the object; DestroyPending frees it. A second call finds the mark and adds
// nothing.
void Runtime::Destroy(EngineObject& object) {
    if (object.destroyRequested_ || object.freeing_) return;
    if (ObjectAs<Transform>(&object) != nullptr) {
        throw std::invalid_argument("Destroy: the transform of " + object.name() +
                                    " cannot be destroyed; destroy its scene object instead");
    }
    object.destroyRequested_ = true;
    // The token travels with the pointer, so the queue can tell whether the object was freed in
    // the meantime without touching it.
    pendingDestroy_.emplace_back(&object, object.LivenessToken());
}

void Runtime::DestroyImmediate(EngineObject& object) {
    // Stops re-entry when a hook of a dying object asks to destroy it again.
    if (object.freeing_) return;
    if (auto* sceneObject = ObjectAs<SceneObject>(&object)) {
        if (sceneObject->IsPrototype()) {
            throw std::invalid_argument("Destroy: " + object.name() + " belongs to a template, not to the scene");
        }
        DestroySceneObjectNow(*sceneObject);
    } else if (auto* component = ObjectAs<Component>(&object)) {
        if (ObjectAs<Transform>(component) != nullptr) {
            throw std::invalid_argument("Destroy: the transform of " + object.name() +
                                        " cannot be destroyed; destroy its scene object instead");
        }
        if (component->sceneObject().IsPrototype()) {
            throw std::invalid_argument("Destroy: " + object.name() + " belongs to a template, not to the scene");
        }
        DestroyComponentNow(*component);
    } else if (auto* asset = ObjectAs<Asset>(&object)) {
        DestroyAssetNow(*asset);
    }
    Compact();
}

void Runtime::DestroySceneObjectNow(SceneObject& object) {
    ScratchList scratch(*this);
    std::vector<Component*>& components = scratch.items();
    object.CollectComponents(false, components);
    // The whole hierarchy is marked before any hook runs, so a hook that destroys a child or
    // sibling component of the dying tree returns at the freeing_ check instead of freeing
    // something this list still points to.
    for (Component* component : components) {
        component->freeing_ = true;
        component->sceneObject().freeing_ = true;
    }
    // Deactivation finishes for all components before the first OnDestroy, and nothing in the tree
    // is freed until both passes are over, so hooks can still reach the other dying parts.
    for (Component* component : components) Deactivate(*component);
    for (Component* component : components) {
        if (component->awoken_ && component->componentType().Overrides(Hook::OnDestroy)) {
            detail::CallHook("OnDestroy", *component, [&] { component->OnDestroy(); });
        }
    }
    object.transform().Detach();
    // Free children before parents, so no transform outlives its children's links.
    for (std::size_t i = components.size(); i-- > 0;) {
        Component* component = components[i];
        SceneObject& dying = component->sceneObject();
        // Each object is freed once, when the walk reaches its transform. Its other components
        // must have been passed by then: they are freed with it, and the walk reads each entry
        // through its pointer.
        if (component != &dying.transform()) continue;
        // The components leave the registry first, because the next call frees them along with
        // their object and would leave raw pointers behind.
        for (const auto& owned : dying.components_) Unregister(*owned);
        Unregister(dying);
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    component.freeing_ = true;
    Deactivate(component);
    if (component.awoken_ && component.componentType().Overrides(Hook::OnDestroy)) {
        detail::CallHook("OnDestroy", component, [&] { component.OnDestroy(); });
    }
    SceneObject& owner = component.sceneObject();
    // Searched only after the hooks have run, since they may have changed the owner's component
    // list.
    auto at = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (at == owner.components_.end()) return;
    // Held in a local so that the component outlives its removal from the owner and Unregister can
    // still read its slots; it is freed on return.
    std::unique_ptr<Component> dying = std::move(*at);
    owner.components_.erase(at);
    Unregister(component);
}

void Runtime::DestroyAssetNow(Asset& asset) {
    asset.freeing_ = true;
    std::erase_if(assets_, [&](const auto& owned) { return owned.get() == &asset; });
}

void Runtime::Unregister(Component& component) {
    if (component.startQueued_) {
        // A queued Start sits at its slot, in the pending list or, while the
        // pending Starts run, in the list being run.
        const std::size_t slot = component.startSlot_;
        // The slot number alone does not say which list it belongs to, so the pointer is compared.
        // The entry is nulled, not erased, which keeps the slots of later entries right.
        if (slot < pendingStarts_.size() && pendingStarts_[slot] == &component) {
            pendingStarts_[slot] = nullptr;
        } else if (slot < startsRunning_.size() && startsRunning_[slot] == &component) {
            startsRunning_[slot] = nullptr;
        }
    }
    // Leaves a hole, so the other components' indices stay correct; Compact closes holes later.
    if (component.registryIndex_ < components_.size() && components_[component.registryIndex_] == &component) {
        components_[component.registryIndex_] = nullptr;
        ++componentHoles_;
    }
}

// Clearing the slot frees the object, so the reference must not be used after this call.
void Runtime::Unregister(SceneObject& object) {
    if (object.registryIndex_ < objects_.size() && objects_[object.registryIndex_].get() == &object) {
        objects_[object.registryIndex_].reset();
        ++objectHoles_;
    }
}

void Runtime::Compact() {
    if (shuttingDown_) return;
    // Closes the gaps only once at least half the slots are empty: of 10 slots, 4 holes are left
    // alone (8 < 10) and 5 are closed. This spreads the cost of moving entries over many frees;
    // the order of the survivors is kept.
    if (objectHoles_ > 0 && 2 * objectHoles_ >= objects_.size()) {
        std::size_t kept = 0;
        for (auto& object : objects_) {
            if (!object) continue;
            object->registryIndex_ = kept;
            // Before the first hole an entry is moved onto itself, which unique_ptr survives with
            // its object intact.
            objects_[kept++] = std::move(object);
        }
        objects_.resize(kept);
        objectHoles_ = 0;
    }
    if (componentHoles_ > 0 && 2 * componentHoles_ >= components_.size()) {
        std::size_t kept = 0;
        for (Component* component : components_) {
            if (component == nullptr) continue;
            component->registryIndex_ = kept;
            components_[kept++] = component;
        }
        components_.resize(kept);
        componentHoles_ = 0;
    }
}

void Runtime::DestroyPending() {
    while (!pendingDestroy_.empty()) {
        // Swapping lets hooks queue further objects while this batch is walked; the outer loop
        // then takes those too, so the queue is empty on return.
        destroyingNow_.swap(pendingDestroy_);
        for (auto& [object, alive] : destroyingNow_) {
            // If a parent and its child were both queued, freeing the parent frees the child,
            // whose token then reads false and whose pointer is not touched.
            if (*alive) DestroyImmediate(*object);
        }
        destroyingNow_.clear();
    }
}

void Runtime::DontDestroyOnLoad(SceneObject& object) {
    if (object.IsPrototype()) {
        throw std::invalid_argument("DontDestroyOnLoad: " + object.name() + " belongs to a template");
    }
    // The mark goes on the root, the only place DestroyNonPersistentObjects looks, so passing a
    // child keeps its whole tree.
    object.transform().root().sceneObject().persistent_ = true;
}

void Runtime::DestroyNonPersistentObjects() {
    // The roots are gathered first because destroying one can run hooks and compact objects_,
    // which would upset a walk over it. The tokens skip roots that an earlier one's hooks have
    // freed.
    std::vector<Watched> roots;
    for (const auto& object : objects_) {
        if (object && object->transform().parent() == nullptr && !object->persistent_) {
            roots.emplace_back(object.get(), object->LivenessToken());
        }
    }
    for (auto& [object, alive] : roots) {
        if (*alive) DestroyImmediate(*object);
    }
}

// Appends to found without clearing it, components before assets. Objects being freed are left
// out, but one only queued by Destroy is still found. The includeInactive choice does not affect
// assets, and scene objects themselves are not searched.
void Runtime::FindObjectsOfType(const Type& type, bool includeInactive, std::vector<Object*>& found) const {
    for (Component* component : components_) {
        if (component == nullptr || component->freeing_) continue;
        if (!includeInactive && !component->sceneObject().activeInHierarchy()) continue;
        if (type.Cast(component) != nullptr) found.push_back(component);
    }
    for (const auto& asset : assets_) {
        if (!asset->freeing_ && type.Cast(asset.get()) != nullptr) found.push_back(asset.get());
    }
}

// Counts the filled slots, as the list's size would include holes not yet compacted.
std::size_t Runtime::SceneObjectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& object) { return object != nullptr; }));
}

void Destroy(EngineObject& object) { Current().Destroy(object); }
// Ignores null, unlike the reference forms, which always reach the current runtime.
void Destroy(EngineObject* object) {
    if (object != nullptr) Current().Destroy(*object);
}
void DestroyImmediate(EngineObject& object) { Current().DestroyImmediate(object); }
void DontDestroyOnLoad(SceneObject& object) { Current().DontDestroyOnLoad(object); }
void DontDestroyOnLoad(Component& component) { Current().DontDestroyOnLoad(component.sceneObject()); }

}  // namespace Engine
