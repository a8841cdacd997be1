#pragma once

#include <vector>

#include "DIFramework/Containers/DependencyContainerBase.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::DIFramework::Containers {

// Registers an authored list of engine objects: components of the scene and
// configuration assets. An absent entry is logged as an error and a scene
// object (rather than one of its components) as a warning; neither is
// registered.
class ListDependencyContainer : public DependencyContainerBase {
public:
    // Appends an entry; throws std::invalid_argument when it is absent.
    void Add(Engine::EngineObject* object);

protected:
    void ComposeDependencies(ContainerBuilder& builder) override;

private:
    ENGINE_REFLECT(ListDependencyContainer)
    std::vector<Engine::Ref<Engine::EngineObject>> _dependencies;
};

}  // namespace Kestrow::DIFramework::Containers
