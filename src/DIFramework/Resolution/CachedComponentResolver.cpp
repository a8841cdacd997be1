/*
 * Injects collaborators into the components under one scene object in a single pass. The public
 * Resolve settles whether baked data is used, lists the components and hands them one by one to
 * Inject, which tries the baked function first and otherwise invokes the construct methods by
 * reflection. Both ways are given the same private lookup, so they share the pass cache and the
 * same error for a type found nowhere. Reset supplies the root and the sources before a pass;
 * Clear drops the state afterwards.
 */
#include "DIFramework/Resolution/CachedComponentResolver.h"

#include <vector>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/DiSettings.h"
#include "DIFramework/Exceptions/DependencyNotResolvedException.h"
#include "DIFramework/Exceptions/NotInjectableException.h"
#include "DIFramework/Resolution/ArgumentsArrayPool.h"
#include "DIFramework/Resolution/ResolutionBySource.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/MethodInfo.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Resolution {

using Baking::BakedInjection;

CachedComponentResolver::CachedComponentResolver(Engine::SceneObject* sceneObject,
                                                 DependencySource dependencySource)
    : _sceneObject(sceneObject),
      _dependencySource(dependencySource),
      _resolutionFunction([this](Engine::ScriptedComponent& component, const Engine::Type& type) {
          // The lambda holds `this`, so it is tied to this one object; the deleted copy operations
          // keep it from ending up in another.
          return Resolve(component, type);
      }),
      _bakedIsAffectedExtraCondition([](Engine::ScriptedComponent& component) {
          // With baked data in use, a component of a baked type is listed even when reflection
          // finds no construct method on it.
          return BakedInjection::IsInjectionBaked(component.GetType());
      }) {}

void CachedComponentResolver::Reset(Engine::SceneObject* sceneObject, DependencySource dependencySource) {
    _sceneObject = sceneObject;
    _dependencySource = dependencySource;
}

// Also removes what a pass that ended by an exception left behind, since Resolve empties the cache
// only at its normal end.
void CachedComponentResolver::Clear() {
    _sceneObject = nullptr;
    _cache.Clear();
    _affectedComponents.clear();
}

void CachedComponentResolver::Resolve() {
    _affectedComponents.clear();
    // Read once per pass, so that the listing below and each Inject call follow the same choice.
    _useBakedData = DiSettings::UsesBakedData();
    static const Injection::AffectedCondition none;
    // Both operands are lvalues, so the reference binds to one of them and no std::function is
    // copied.
    const Injection::AffectedCondition& extraCondition = _useBakedData ? _bakedIsAffectedExtraCondition : none;
    Engine::SceneObject* root = _sceneObject.get();
    if (!Injection::TryGetAffectedComponentsFast(_affectedComponents, root, extraCondition)) {
        // The fast walk adds nothing when it returns false, so the full walk starts from an empty
        // list.
        Injection::GetAffectedComponents(_affectedComponents, root, extraCondition, 0);
    }
    // By index: a construct method may start other passes, never this one.
    for (std::size_t i = 0; i < _affectedComponents.size(); ++i) Inject(*_affectedComponents[i].component);
    _cache.Clear();
}

void CachedComponentResolver::Inject(Engine::ScriptedComponent& component) {
    // A false answer means that nothing was injected from baked data, and reflection takes over.
    if (_useBakedData && BakedInjection::TryInject(&component, _resolutionFunction)) return;
    for (const Engine::MethodInfo* method : Injection::GetConstructMethods(component.GetType())) {
        const std::vector<Engine::ParameterInfo>* parameters = nullptr;
        if (!Injection::TryGetInjectableParameters(*method, parameters)) {
            // Methods are checked one at a time: if the second of two cannot be injected, the
            // first has already been invoked.
            throw Exceptions::NotInjectableException(&component, method->Name());
        }
        RentedArguments arguments(static_cast<int>(parameters->size()));
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            // Every argument is looked up before the call, so a missing dependency means this
            // method is not invoked at all. The rented array still goes back to the pool.
            arguments[i] = Resolve(component, (*parameters)[i].ParameterType());
        }
        method->Invoke(&component, arguments.span());
    }
}

Engine::Object* CachedComponentResolver::Resolve(Engine::ScriptedComponent& component, const Engine::Type& type) {
    Engine::Object* found = nullptr;
    if (_cache.TryGet(type, found)) return found;
    DependencySource actualSource = DependencySources::None;
    if (!ResolutionBySource::TryResolve(_dependencySource, {_sceneObject.get(), &component}, type, found,
                                        actualSource)) {
        throw Exceptions::DependencyNotResolvedException(&component, type);
    }
    // Objects on the component's own scene object are never shared through the cache.
    if (actualSource != DependencySource::Local) {
        Engine::Object* existing = nullptr;
        _cache.TryRegister(found, existing);
    }
    return found;
}

// Goes straight to the sources and neither reads nor fills the pass cache, so it can be asked
// outside a pass.
bool CachedComponentResolver::CanBeResolvedSafe(Engine::ScriptedComponent* component, const Engine::Type& type,
                                                DependencySource& actualSource) {
    CheckPresent(component, "component");
    return ResolutionBySource::CanBeResolvedSafe(_dependencySource, {_sceneObject.get(), component}, type,
                                                 actualSource);
}

}  // namespace Kestrow::DIFramework::Resolution
