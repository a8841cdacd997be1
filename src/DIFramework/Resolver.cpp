/*
 * Runs one injection pass over a scene object, started by waking or by an earlier request,
 * whichever comes first. The work is done by a pooled worker set up with this object and its
 * sources, and _resolved keeps later calls from starting another pass.
 */
#include "DIFramework/Resolver.h"

#include "DIFramework/Resolution/CachedComponentResolver.h"
#include "DIFramework/Resolution/ResolverPool.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::DIFramework {

using Resolution::CachedComponentResolver;
using Resolution::RentedResolver;
using Resolution::ResolverPool;

void Resolver::Awake() { Resolve(); }

void Resolver::EnsureInitialized() { Resolve(); }

void Resolver::Resolve() {
    if (_resolved) return;
    // Set before the work, so a call that comes back here during the pass returns at once. It also
    // means a failed pass is not tried again.
    _resolved = true;
    // A failing pass leaves its worker out of the pool, as it was at the error.
    CachedComponentResolver* worker = ResolverPool::Rent(&sceneObject(), _dependencySource);
    worker->Resolve();
    ResolverPool::Return(worker);
    if (_destroyWhenFinished) Engine::Destroy(*this);
}

bool Resolver::CanBeResolvedSafe(Engine::ScriptedComponent* component, const Engine::Type& type,
                                 DependencySource& actualSource) {
    // The scoped holder gives the worker back even when the query throws, unlike Resolve.
    RentedResolver worker(&sceneObject(), _dependencySource);
    return worker->CanBeResolvedSafe(component, type, actualSource);
}

}  // namespace Kestrow::DIFramework

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::Resolver, "Kestrow.DIFramework.Resolver")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::IInitializable>()
    .Interface<Kestrow::DIFramework::IResolver>()
    .Field("_dependencySource", &Kestrow::DIFramework::Resolver::_dependencySource)
    .Field("_destroyWhenFinished", &Kestrow::DIFramework::Resolver::_destroyWhenFinished)
    .ExecutionOrder(-1000)
    .DisallowMultiple();
