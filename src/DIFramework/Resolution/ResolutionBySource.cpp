/*
 * Finds the object for a requested type by trying the sources in a fixed order: the component's
 * own scene object, the resolver's children, its parents, then the root containers. The flags in
 * `source` switch steps on or off but do not change the order; the first hit wins and is reported
 * with the one source it came from. TryResolve fetches the object, while CanBeResolvedSafe shares
 * the hierarchy step but only asks the roots whether they could supply the type.
 */
#include "DIFramework/Resolution/ResolutionBySource.h"

#include <vector>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Pooling/PooledList.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Resolution {

namespace {

// Writes the outputs only on a hit, so the steps can be chained in conditions and a failed one
// leaves nothing half set.
bool Found(Engine::Object* found, DependencySource source, Engine::Object*& result, DependencySource& actualSource) {
    if (found == nullptr) return false;
    result = found;
    actualSource = source;
    return true;
}

// Resets both outputs, so a caller of the global lookup does not see values from an earlier call.
bool NotFound(Engine::Object*& result, DependencySource& actualSource) {
    result = nullptr;
    actualSource = DependencySources::None;
    return false;
}

}  // namespace

bool ResolutionBySource::Includes(DependencySource source, DependencySource other) {
    // True as soon as the two share one flag. Local and Children combined include Children, but
    // not Global.
    return (source & other) != DependencySources::None;
}

// A false return leaves `result` and `actualSource` as they were. The callers rely on the global
// step that follows to set them when nothing is found.
bool ResolutionBySource::TryResolveInHierarchy(DependencySource source, const ResolutionContext& context,
                                               const Engine::Type& type, Engine::Object*& result,
                                               DependencySource& actualSource) {
    // Plain types and configuration assets only come from the root containers.
    if (!type.IsComponent() && !type.IsInterface()) return false;
    // The left-to-right order matters: the component is dereferenced only after it is known to be
    // present. This step needs no resolver.
    if (Includes(source, DependencySource::Local) && !Engine::IsAbsent(context.Component) &&
        Found(context.Component->sceneObject().GetComponent(type), DependencySource::Local, result, actualSource)) {
        return true;
    }
    Engine::SceneObject* resolver = Engine::IsAbsent(context.Resolver) ? nullptr : context.Resolver;
    // Without a resolver the Children and Parent steps have no starting point, but the local step
    // above has had its chance and the callers still go on to the global one.
    if (resolver == nullptr) return false;
    if (Includes(source, DependencySource::Children) &&
        Found(resolver->GetComponentInChildren(type, false), DependencySource::Children, result, actualSource)) {
        return true;
    }
    // Reached only when the children gave nothing, so an object below the resolver wins over one
    // above it.
    return Includes(source, DependencySource::Parent) &&
           Found(resolver->GetComponentInParent(type, false), DependencySource::Parent, result, actualSource);
}

bool ResolutionBySource::TryResolve(DependencySource source, const ResolutionContext& context,
                                    const Engine::Type& type, Engine::Object*& result,
                                    DependencySource& actualSource) {
    if (TryResolveInHierarchy(source, context, type, result, actualSource)) return true;
    return TryResolveGlobally(source, type, result, actualSource);
}

bool ResolutionBySource::CanBeResolvedSafe(DependencySource source, const ResolutionContext& context,
                                           const Engine::Type& type, DependencySource& actualSource) {
    // Receives the object of the hierarchy step and is then dropped; only the answer and its
    // source go back to the caller.
    Engine::Object* found = nullptr;
    if (TryResolveInHierarchy(source, context, type, found, actualSource)) return true;
    return CanBeResolvedGloballySafe(source, type, actualSource);
}

// Asks the roots from the highest index down, so when two can supply the type, the one with the
// higher index wins.
bool ResolutionBySource::TryResolveGlobally(DependencySource source, const Engine::Type& type,
                                            Engine::Object*& result, DependencySource& actualSource) {
    if (Includes(source, DependencySource::Global)) {
        // A root's lookup may enable or disable roots; the index is checked
        // against the registry as it is at each step.
        for (int index = RootDependencyContainer::InstancesCount() - 1; index >= 0; --index) {
            // Skips instead of stopping, because lower indices may still be valid. If the lookup
            // at index 2 shrinks the registry from three roots to one, index 1 is skipped and
            // index 0 is still asked.
            if (index >= RootDependencyContainer::InstancesCount()) continue;
            RootDependencyContainer* root = RootDependencyContainer::GetInstance(index);
            if (Engine::IsAbsent(root)) continue;
            // A miss in one root also resets the outputs, which does no harm as the next root or
            // the final NotFound sets them again.
            if (TryResolveGlobally(source, root, type, result, actualSource)) return true;
        }
    }
    return NotFound(result, actualSource);
}

bool ResolutionBySource::TryResolveGlobally(DependencySource source, RootDependencyContainer* container,
                                            const Engine::Type& type, Engine::Object*& result,
                                            DependencySource& actualSource) {
    // Comes before the flag test, so an absent container is rejected even when `source` leaves out
    // Global.
    CheckPresent(container, "container");
    Engine::Object* found = nullptr;
    // Without the Global flag the container's lookup does not run at all.
    if (Includes(source, DependencySource::Global) && container->TryResolve(type, found)) {
        return Found(found, DependencySource::Global, result, actualSource);
    }
    return NotFound(result, actualSource);
}

bool ResolutionBySource::CanBeResolvedGloballySafe(DependencySource source, const Engine::Type& type,
                                                   DependencySource& actualSource) {
    // Set before the first return, so both ways of failing report no source.
    actualSource = DependencySources::None;
    if (!Includes(source, DependencySource::Global)) return false;
    Pooling::PooledList<Engine::Object*> roots;
    // Takes the roots from a search of the running engine, not from the registry that
    // TryResolveGlobally walks by index.
    Engine::Current().FindObjectsOfType(Engine::TypeOf<RootDependencyContainer>(), false, *roots);
    for (Engine::Object* object : *roots) {
        auto* root = static_cast<RootDependencyContainer*>(Engine::TypeOf<RootDependencyContainer>().Cast(object));
        // Asks only whether the root could supply the type. One positive answer is enough, so the
        // order of the search does not affect the result.
        if (root->CanBeResolvedSafe(type)) {
            actualSource = DependencySource::Global;
            return true;
        }
    }
    return false;
}

}  // namespace Kestrow::DIFramework::Resolution
