/*
 * Gathers a resolver's affected components and asks the resolver, for each dependency type,
 * whether it could be supplied. Generate walks the same list twice, first for the totals and then
 * for the per-component records, so both describe one set of components in one order.
 */
#include "DIFramework/Reporting/ResolverReport.h"

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Pooling/PooledList.h"
#include "DIFramework/Resolution/Injection.h"
#include "DIFramework/Resolver.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Reporting {

using Resolution::AffectedComponent;
using Resolution::Injection;

ResolverReport::ResolverReport(Resolver* resolver) : _resolver(resolver) { CheckPresent(resolver, "resolver"); }

void ResolverReport::Generate() {
    Resolver& resolver = *_resolver;
    Pooling::PooledList<AffectedComponent> affected;
    // The empty condition adds no extra components, and depth starts at 0 on the resolver's own
    // object.
    Injection::GetAffectedComponents(*affected, &resolver.sceneObject(), {}, 0);

    _resolved = _notResolved = _notInjectable = 0;
    DependencySource actualSource = DependencySources::None;
    for (const AffectedComponent& entry : *affected) {
        const Engine::Type& type = entry.component->GetType();
        const bool injectable = Injection::IsInjectable(type);
        if (!injectable) ++_notInjectable;
        for (const Engine::Type* dependency : Injection::GetAllDependenciesOf(type)) {
            if (resolver.CanBeResolvedSafe(entry.component, *dependency, actualSource)) {
                ++_resolved;
            } else if (injectable) {
                // Misses count only for injectable components, but hits count for all. A
                // non-injectable component with one type found and one missed adds 1 to
                // _notInjectable, 1 to _resolved and nothing to _notResolved.
                ++_notResolved;
            }
        }
    }

    _componentsData.clear();
    for (const AffectedComponent& entry : *affected) {
        const Engine::Type& type = entry.component->GetType();
        auto dependencies = std::make_shared<std::vector<ComponentResolutionData::Dependency>>();
        for (const Engine::Type* dependency : Injection::GetAllDependenciesOf(type)) {
            std::optional<DependencySource> source;
            // The source stays empty on a failed check, which keeps a miss distinct from any
            // source value.
            if (resolver.CanBeResolvedSafe(entry.component, *dependency, actualSource)) source = actualSource;
            dependencies->emplace_back(dependency, source);
        }
        _componentsData.emplace_back(entry.component, entry.depth, Injection::IsInjectable(type),
                                     std::move(dependencies));
    }
}

}  // namespace Kestrow::DIFramework::Reporting
