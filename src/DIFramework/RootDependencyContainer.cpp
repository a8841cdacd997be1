/*
 * Answers lookups for a scene by asking its sub-containers and caching what they return, and lists
 * the enabled roots in one static registry. OnEnable and OnDisable maintain that registry. The
 * first lookup fixes the list of sub-containers; each later one tries the cache, then the
 * sub-containers, and initialises a newly found dependency before returning it.
 */
#include "DIFramework/RootDependencyContainer.h"

#include <algorithm>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/IInitializable.h"
#include "DIFramework/Pooling/PooledList.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::DIFramework {

std::vector<RootDependencyContainer*>& RootDependencyContainer::Containers() {
    static std::vector<RootDependencyContainer*> containers;
    return containers;
}

RootDependencyContainer::~RootDependencyContainer() {
    // Normally gone since OnDisable; the registry must never hold a freed root.
    std::erase(Containers(), this);
}

void RootDependencyContainer::Awake() {
    // The flag is read only here, so it has to be set before the root wakes.
    if (_persistAcrossScenes) Engine::DontDestroyOnLoad(sceneObject());
}

void RootDependencyContainer::OnEnable() {
    std::vector<RootDependencyContainer*>& containers = Containers();
    // Enabling twice does not list a root twice. A root that was disabled in between rejoins at
    // the end.
    if (std::find(containers.begin(), containers.end(), this) == containers.end()) containers.push_back(this);
}

void RootDependencyContainer::OnDisable() { std::erase(Containers(), this); }

int RootDependencyContainer::InstancesCount() { return static_cast<int>(Containers().size()); }

RootDependencyContainer* RootDependencyContainer::GetInstance(int index) {
    if (index < 0) ThrowArgumentOutOfRange("Index cannot be negative.", "index", index);
    // With three roots, indexes 0 to 2 pass and 3 throws; with none, even 0 throws.
    if (index >= InstancesCount()) {
        ThrowArgumentOutOfRange(
            "Index cannot be greater or equal to InstancesCount (" + std::to_string(InstancesCount()) + ").", "index",
            index);
    }
    return Containers()[static_cast<std::size_t>(index)];
}

void RootDependencyContainer::CollectSubContainers(std::vector<IDependencyContainer*>& found) const {
    Pooling::PooledList<Engine::Component*> components;
    sceneObject().GetComponentsInChildren(Engine::TypeOf<IDependencyContainer>(), false, *components);
    for (Engine::Component* component : *components) {
        // The search also returns this root, being a container itself. Kept in the list, it would
        // make TryResolve call itself without end.
        if (component == this) continue;
        found.push_back(dynamic_cast<IDependencyContainer*>(component));
    }
}

void RootDependencyContainer::EnsureInitialized() {
    if (_initialized) return;
    Pooling::PooledList<IDependencyContainer*> found;
    CollectSubContainers(*found);
    _subContainers.assign(found->begin(), found->end());
    // Set last, so a collection that throws is repeated on the next call.
    _initialized = true;
}

bool RootDependencyContainer::TryResolve(const Engine::Type& type, Engine::Object*& dependency) {
    EnsureInitialized();
    if (_cache.TryGet(type, dependency)) return true;
    for (const Engine::Ref<IDependencyContainer>& subContainer : _subContainers) {
        IDependencyContainer* container = subContainer.get();
        // Sub-containers are asked in the order they were collected, and the first that answers
        // wins. One that no longer exists gives null and is passed over.
        if (container == nullptr || !container->TryResolve(type, dependency)) continue;
        Engine::Object* existing = nullptr;
        // Registered before initialising: a resolver on the dependency's object may ask this root
        // for the same type during its pass, and then finds it in the cache instead of starting
        // the initialisation over.
        _cache.TryRegister(dependency, existing);
        InitializeDependency(dependency);
        return true;
    }
    // A sub-container that failed may have written to the output, so it is reset.
    dependency = nullptr;
    return false;
}

void RootDependencyContainer::InitializeDependency(Engine::Object* dependency) {
    // Anything that is not a scripted component is handed out without initialisation.
    auto* component = dynamic_cast<Engine::ScriptedComponent*>(dependency);
    if (component == nullptr) return;
    // Collected first and called afterwards, because initialising can change the components being
    // walked; a resolver, for one, destroys itself after its pass. The references are checked
    // again before each call for the same reason.
    Pooling::PooledList<Engine::Ref<IInitializable>> initializables;
    for (const auto& sibling : component->sceneObject().components()) {
        if (auto* initializable = dynamic_cast<IInitializable*>(sibling.get())) initializables->emplace_back(initializable);
    }
    for (const Engine::Ref<IInitializable>& initializable : *initializables) {
        if (IInitializable* present = initializable.get()) present->EnsureInitialized();
    }
}

bool RootDependencyContainer::CanBeResolvedSafe(const Engine::Type& type) {
    Pooling::PooledList<IDependencyContainer*> found;
    CollectSubContainers(*found);
    // Stops at the first container that says yes; with no sub-containers the answer is false.
    return std::any_of(found->begin(), found->end(),
                       [&type](IDependencyContainer* container) { return container->CanBeResolvedSafe(type); });
}

void RootDependencyContainer::GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) {
    EnsureInitialized();
    // Read from the sub-containers and not from _cache, which holds only what was already handed
    // out.
    for (const Engine::Ref<IDependencyContainer>& subContainer : _subContainers) {
        if (IDependencyContainer* container = subContainer.get()) container->GetAllRegisteredObjects(objects);
    }
}

}  // namespace Kestrow::DIFramework

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::RootDependencyContainer, "Kestrow.DIFramework.RootDependencyContainer")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::IDependencyContainer>()
    .Field("_persistAcrossScenes", &Kestrow::DIFramework::RootDependencyContainer::_persistAcrossScenes)
    .ExecutionOrder(-2000)
    .DisallowMultiple();
