#pragma once

#include "DIFramework/DependencySource.h"
#include "DIFramework/IInitializable.h"
#include "DIFramework/IResolver.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::DIFramework {

// Injects the scripted components of its scene object's subtree once, when
// it is created: every public Construct method is called with arguments
// looked up on the component's own object, below and above this object, and
// in the root containers, as far as the authored sources allow. It runs
// after the root containers and before every other component of the batch
// it wakes with (execution order -1000), so injected components hold their
// collaborators before they wake; a root handing out a dependency from this
// object runs the pass earlier (EnsureInitialized). After a successful pass
// it removes itself unless told otherwise. At most one per scene object.
class Resolver : public Engine::ScriptedComponent, public IInitializable, public IResolver {
public:
    void Awake() override;

    // Runs the pass unless a pass has started before. An error of the pass
    // propagates; the resolver then stays, marked resolved.
    void Resolve() override;
    // Rents a worker with this resolver's object and sources and asks it.
    // Throws std::invalid_argument when the component is absent.
    bool CanBeResolvedSafe(Engine::ScriptedComponent* component, const Engine::Type& type,
                           DependencySource& actualSource) override;
    // The same as Resolve().
    void EnsureInitialized() override;

    DependencySource dependencySource() const { return _dependencySource; }
    void SetDependencySource(DependencySource sources) { _dependencySource = sources; }
    bool destroyWhenFinished() const { return _destroyWhenFinished; }
    void SetDestroyWhenFinished(bool destroy) { _destroyWhenFinished = destroy; }
    // True from the moment the first pass started.
    bool resolved() const { return _resolved; }

private:
    ENGINE_REFLECT(Resolver)

    DependencySource _dependencySource = DependencySources::All;
    bool _destroyWhenFinished = true;
    bool _resolved = false;
};

}  // namespace Kestrow::DIFramework
