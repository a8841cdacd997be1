#pragma once

#include "DIFramework/DependencySource.h"
#include "DIFramework/Resolution/ResolutionContext.h"

namespace Engine {
class Object;
class Type;
}  // namespace Engine

namespace Kestrow::DIFramework {
class RootDependencyContainer;
}

namespace Kestrow::DIFramework::Resolution {

// Looks a type up in the sources a resolver searches, in the fixed order
// Local, Children, Parent, Global; only the flags included in `source` are
// searched. The actual source is the flag that found the object, or 0.
class ResolutionBySource {
public:
    ResolutionBySource() = delete;

    // Component types and interfaces are searched in the hierarchy first
    // (Local: any component on the injected component's own object; Children
    // and Parent: from the resolver's object, active objects only); then the
    // root containers, most recently enabled first. Errors of the containers
    // propagate.
    static bool TryResolve(DependencySource source, const ResolutionContext& context, const Engine::Type& type,
                           Engine::Object*& result, DependencySource& actualSource);
    // The same search, without initialising or caching anything: the
    // hierarchy, then CanBeResolvedGloballySafe.
    static bool CanBeResolvedSafe(DependencySource source, const ResolutionContext& context,
                                  const Engine::Type& type, DependencySource& actualSource);

    // The roots of the global registry, most recently enabled first.
    static bool TryResolveGlobally(DependencySource source, const Engine::Type& type, Engine::Object*& result,
                                   DependencySource& actualSource);
    // One root. Throws std::invalid_argument when the container is absent.
    static bool TryResolveGlobally(DependencySource source, RootDependencyContainer* container,
                                   const Engine::Type& type, Engine::Object*& result,
                                   DependencySource& actualSource);
    // Asks every live active root (not the registry) whether it could
    // provide the type.
    static bool CanBeResolvedGloballySafe(DependencySource source, const Engine::Type& type,
                                          DependencySource& actualSource);

    // True when the two share a flag.
    static bool Includes(DependencySource source, DependencySource other);

private:
    static bool TryResolveInHierarchy(DependencySource source, const ResolutionContext& context,
                                      const Engine::Type& type, Engine::Object*& result,
                                      DependencySource& actualSource);
};

}  // namespace Kestrow::DIFramework::Resolution
