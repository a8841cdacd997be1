#pragma once

#include <vector>

#include "DIFramework/Baking/BakingFunctions.h"
#include "DIFramework/DependencySource.h"
#include "DIFramework/IResolver.h"
#include "DIFramework/Resolution/AffectedComponent.h"
#include "DIFramework/Resolution/Injection.h"
#include "DIFramework/TypedCache.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace Kestrow::DIFramework::Resolution {

class ResolverPool;

// The worker that performs one resolution pass over the subtree of its scene
// object: it lists the affected components (the fast walk, or the full walk
// when nested resolvers share the subtree), then injects them one after the
// other, higher objects first, each completely before the next. Every
// lookup that did not come from the component's own scene object is kept in
// the pass cache, so a type is searched for once per pass. Workers are
// reused through ResolverPool.
class CachedComponentResolver final : public IResolver {
public:
    CachedComponentResolver(Engine::SceneObject* sceneObject, DependencySource dependencySource);
    CachedComponentResolver(const CachedComponentResolver&) = delete;
    CachedComponentResolver& operator=(const CachedComponentResolver&) = delete;

    // The root of the pass; nullptr while pooled.
    Engine::SceneObject* sceneObject() const { return _sceneObject.get(); }
    DependencySource dependencySource() const { return _dependencySource; }

    // Runs the pass. Throws DependencyNotResolvedException for a parameter
    // found nowhere, NotInjectableException for a construct method that
    // cannot be injected, and whatever the containers raise; the pass stops
    // at the first error, and the components injected before keep their
    // collaborators.
    void Resolve() override;
    // Throws std::invalid_argument when the component is absent.
    bool CanBeResolvedSafe(Engine::ScriptedComponent* component, const Engine::Type& type,
                           DependencySource& actualSource) override;
    // Forgets the scene object, the pass cache and the affected list.
    void Clear();

private:
    friend class ResolverPool;

    void Reset(Engine::SceneObject* sceneObject, DependencySource dependencySource);
    void Inject(Engine::ScriptedComponent& component);
    // The parameter lookup: the pass cache, then the sources.
    Engine::Object* Resolve(Engine::ScriptedComponent& component, const Engine::Type& type);

    Engine::Ref<Engine::SceneObject> _sceneObject;
    DependencySource _dependencySource;
    // Whether the current pass uses baked injection functions.
    bool _useBakedData = false;
    Baking::ResolutionFunction _resolutionFunction;
    Injection::AffectedCondition _bakedIsAffectedExtraCondition;
    TypedCache _cache;
    std::vector<AffectedComponent> _affectedComponents;
};

}  // namespace Kestrow::DIFramework::Resolution
