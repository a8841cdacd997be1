#pragma once

#include <memory>
#include <vector>

#include "DIFramework/IDependencyContainer.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::DIFramework {
class ContainerBuilder;
}

namespace Kestrow::DIFramework::Containers {

class ConfigurableDependencyContainer;

// A container component composed in code: a concrete container overrides
// ComposeDependencies and registers objects or types on the builder. The work
// is done by an inner ConfigurableDependencyContainer made on first use.
class DependencyContainerBase : public Engine::ScriptedComponent, public IDependencyContainer {
public:
    DependencyContainerBase();
    ~DependencyContainerBase() override;

    bool TryResolve(const Engine::Type& type, Engine::Object*& dependency) override;
    bool CanBeResolvedSafe(const Engine::Type& type) override;
    void GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) override;
    bool HasLoops();

protected:
    virtual void ComposeDependencies(ContainerBuilder& builder) = 0;

private:
    ConfigurableDependencyContainer& InnerContainer();

    std::unique_ptr<ConfigurableDependencyContainer> _innerContainer;
};

}  // namespace Kestrow::DIFramework::Containers
