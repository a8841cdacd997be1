#pragma once

#include "DIFramework/DependencySource.h"

namespace Engine {
class ScriptedComponent;
class Type;
}  // namespace Engine

namespace Kestrow::DIFramework {

// Something that injects a subtree and can tell where a Construct parameter
// would come from.
class IResolver {
public:
    virtual ~IResolver() = default;

    // Injects the subtree.
    virtual void Resolve() = 0;
    // Whether a Construct parameter of `type` of `component` would be found,
    // and from which source (0 when not), without injecting anything.
    virtual bool CanBeResolvedSafe(Engine::ScriptedComponent* component, const Engine::Type& type,
                                   DependencySource& actualSource) = 0;
};

}  // namespace Kestrow::DIFramework
