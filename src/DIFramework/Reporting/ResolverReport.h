#pragma once

#include <vector>

#include "DIFramework/Reporting/ComponentResolutionData.h"
#include "Engine/Core/Ref.h"

namespace Kestrow::DIFramework {
class Resolver;
}

namespace Kestrow::DIFramework::Reporting {

// What a resolver would do, without injecting anything: the components of
// its subtree with Construct methods (nested resolvers' subtrees left out),
// which parameter types it would find and from where, which it would miss,
// and which components cannot be injected at all. For tooling.
class ResolverReport {
public:
    // Throws std::invalid_argument when the resolver is absent.
    explicit ResolverReport(Resolver* resolver);

    // Recomputes the counts and the component data. Every safe check rents a
    // worker and returns it; only the root containers' own safe checks do
    // anything (they may compose their registrations again).
    void Generate();

    // Pairs (component, parameter type) that can be supplied.
    int Resolved() const { return _resolved; }
    // Pairs of injectable components that cannot be supplied.
    int NotResolved() const { return _notResolved; }
    // Components whose type is not injectable.
    int NotInjectable() const { return _notInjectable; }
    const std::vector<ComponentResolutionData>& ComponentsData() const { return _componentsData; }

private:
    Engine::Ref<Resolver> _resolver;
    int _resolved = 0;
    int _notResolved = 0;
    int _notInjectable = 0;
    std::vector<ComponentResolutionData> _componentsData;
};

}  // namespace Kestrow::DIFramework::Reporting
