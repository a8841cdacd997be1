#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "DIFramework/IDependencyContainer.h"
#include "DIFramework/TypedCache.h"
#include "Engine/Core/Object.h"

namespace Kestrow::DIFramework {
class ContainerBuilder;
}

namespace Kestrow::DIFramework::Containers {

// A container composed by a callback. On first use it runs the callback on a
// builder, sorts the registrations, creates the type registrations (their
// constructor arguments come from this container, so from the registrations
// before them) and registers everything once; there is no second attempt,
// also after a failure. It owns the objects it creates.
class ConfigurableDependencyContainer : public Engine::Object, public IDependencyContainer {
public:
    using ComposeFunction = std::function<void(ContainerBuilder& builder)>;

    // Throws std::invalid_argument when the callback is empty.
    explicit ConfigurableDependencyContainer(ComposeFunction composeDependencies);
    ~ConfigurableDependencyContainer() override;

    // Initialises on first use. Throws DependencyLoopException,
    // DependencyAlreadyRegistered, and the errors of creating a type
    // registration (DependencyNotRegisteredException, std::invalid_argument).
    bool TryResolve(const Engine::Type& type, Engine::Object*& dependency) override;
    // Composes again on a fresh builder and looks at the registrations only.
    bool CanBeResolvedSafe(const Engine::Type& type) override;
    void GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) override;
    // Composes again on a fresh builder and checks the registrations for a loop.
    bool HasLoops();

private:
    void EnsureInitialized();
    void RegisterAll(ContainerBuilder& builder);
    ContainerBuilder MakeBuilder();

    ComposeFunction _composeDependencies;
    TypedCache _cache;
    bool _initialized = false;
    std::vector<std::unique_ptr<Engine::Object>> _createdObjects;
};

}  // namespace Kestrow::DIFramework::Containers
