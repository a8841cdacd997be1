/*
 * Runs a compose callback on a builder and moves the outcome into a type cache that answers
 * lookups. TryResolve and GetAllRegisteredObjects trigger that once through EnsureInitialized,
 * whereas CanBeResolvedSafe and HasLoops run the callback again on a throwaway builder and leave
 * the cache alone. The callback can therefore run several times and should give the same
 * registrations each time.
 */
#include "DIFramework/Containers/ConfigurableDependencyContainer.h"

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/ContainerBuilder.h"
#include "DIFramework/ContainersExtensions.h"
#include "DIFramework/Exceptions/DependencyAlreadyRegistered.h"
#include "DIFramework/Exceptions/DependencyLoopException.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::DIFramework::Containers {

ConfigurableDependencyContainer::ConfigurableDependencyContainer(ComposeFunction composeDependencies)
    : _composeDependencies(std::move(composeDependencies)) {
    CheckNotEmpty(_composeDependencies, "composeDependencies");
}

ConfigurableDependencyContainer::~ConfigurableDependencyContainer() = default;

ContainerBuilder ConfigurableDependencyContainer::MakeBuilder() {
    // ContainerBuilder cannot be copied, so it has to be returned as a temporary built in place.
    // The lambda leads constructor arguments back into this container's own TryResolve.
    return ContainerBuilder([this](const Engine::Type& type, Engine::Object*& object) {
        return TryResolve(type, object);
    });
}

bool ConfigurableDependencyContainer::TryResolve(const Engine::Type& type, Engine::Object*& dependency) {
    EnsureInitialized();
    return _cache.TryGet(type, dependency);
}

bool ConfigurableDependencyContainer::CanBeResolvedSafe(const Engine::Type& type) {
    ContainerBuilder builder = MakeBuilder();
    _composeDependencies(builder);
    for (const ContainerBuilder::Dependency& dependency : builder.Dependencies()) {
        // Compares types without creating anything, so a match does not promise that the instance
        // can be constructed.
        const Engine::Type* registered = dependency.GetTypeOrObjectType();
        if (registered != nullptr && registered->IsAssignableTo(type)) return true;
    }
    return false;
}

void ConfigurableDependencyContainer::GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) {
    EnsureInitialized();
    _cache.AddAllObjectsTo(objects);
}

bool ConfigurableDependencyContainer::HasLoops() {
    ContainerBuilder builder = MakeBuilder();
    _composeDependencies(builder);
    return !builder.TrySortTopologically(true);
}

void ConfigurableDependencyContainer::EnsureInitialized() {
    if (_initialized) return;
    // Set before composing because creating a type registration calls TryResolve, which comes back
    // here. The nested call must return at once and read the partly filled cache; otherwise it
    // would compose again without end.
    _initialized = true;
    ContainerBuilder builder = MakeBuilder();
    _composeDependencies(builder);
    if (!builder.TrySortTopologically(false)) throw Exceptions::DependencyLoopException();
    RegisterAll(builder);
}

void ConfigurableDependencyContainer::RegisterAll(ContainerBuilder& builder) {
    // Whatever the builder created belongs to this container, also when a
    // later registration fails.
    struct KeepCreated {
        ContainerBuilder& builder;
        std::vector<std::unique_ptr<Engine::Object>>& owner;
        ~KeepCreated() { builder.MoveCreatedObjectsTo(owner); }
    } keepCreated{builder, _createdObjects};

    // Each object has to be in the cache before the next one is created. With B sorted before A,
    // where A's constructor takes B, index 0 creates and caches B, and index 1 finds it there
    // while creating A.
    for (int index = 0; index < builder.DependenciesCount(); ++index) {
        Engine::Object* dependency = builder.GetOrCreateObject(index);
        CheckNotNull(dependency, "dependency");
        // An ignored instance made by the builder is still kept alive by this container, but
        // cannot be resolved from it.
        if (ContainersExtensions::ShouldBeIgnoredByContainer(dependency)) continue;
        Engine::Object* existing = nullptr;
        if (!_cache.TryRegister(dependency, existing)) {
            throw Exceptions::DependencyAlreadyRegistered(dependency->GetType(), existing);
        }
    }
}

}  // namespace Kestrow::DIFramework::Containers

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::Containers::ConfigurableDependencyContainer,
                     "Kestrow.DIFramework.Containers.ConfigurableDependencyContainer")
    .Base<Engine::Object>()
    .Interface<Kestrow::DIFramework::IDependencyContainer>();
