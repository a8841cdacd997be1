#pragma once

#include <vector>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/IDependencyContainer.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::DIFramework {

class ContainersExtensions {
public:
    ContainersExtensions() = delete;

    // True for containers and objects marked IIgnoreByContainer, and for a
    // component that is destroyed or whose scene object carries such a
    // marker; false otherwise (also for null). Containers therefore never
    // register themselves or one another.
    static bool ShouldBeIgnoredByContainer(const Engine::Object* obj);

    // TryResolve with T's type, the result as a T.
    template <class T>
    static bool TryResolve(IDependencyContainer* container, T*& component) {
        CheckNotNull(container, "container");
        Engine::Object* found = nullptr;
        const bool resolved = container->TryResolve(Engine::TypeOf<T>(), found);
        component = resolved ? static_cast<T*>(Engine::TypeOf<T>().Cast(found)) : nullptr;
        return resolved;
    }

    // Everything the container holds, each object once, in the order first added.
    static std::vector<Engine::Object*> GetAllRegisteredObjects(IDependencyContainer* container);
};

}  // namespace Kestrow::DIFramework
