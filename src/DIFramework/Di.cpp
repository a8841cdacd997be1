/*
 * Offers static entry points that work on the root containers or on a single scene object. Lookups
 * go through ResolutionBySource limited to the global source, and Create builds on the same lookup
 * for its constructor arguments. Inject instead hands the work to a rented resolver, with the
 * sources the caller picks.
 */
#include "DIFramework/Di.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "DIFramework/Resolution/CachedComponentResolver.h"
#include "DIFramework/Resolution/PocoInjection.h"
#include "DIFramework/Resolution/ResolutionBySource.h"
#include "DIFramework/Resolution/ResolverPool.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework {

using Resolution::ResolutionBySource;

bool Di::TryResolveGlobally(const Engine::Type& type, Engine::Object*& result) {
    DependencySource actualSource = DependencySources::None;
    return ResolutionBySource::TryResolveGlobally(DependencySource::Global, type, result, actualSource);
}

bool Di::CanBeResolvedGloballySafe(const Engine::Type& type) {
    DependencySource actualSource = DependencySources::None;
    return ResolutionBySource::CanBeResolvedGloballySafe(DependencySource::Global, type, actualSource);
}

std::vector<Engine::Object*> Di::GetAllRegisteredObjects() {
    std::vector<Engine::Object*> all;
    for (int index = 0; index < RootDependencyContainer::InstancesCount(); ++index) {
        RootDependencyContainer::GetInstance(index)->GetAllRegisteredObjects(all);
    }
    std::vector<Engine::Object*> distinct;
    // The same object may be registered in several root containers, so repeats are removed across
    // all of them; the earliest container decides its position.
    for (Engine::Object* object : all) {
        if (std::find(distinct.begin(), distinct.end(), object) == distinct.end()) distinct.push_back(object);
    }
    return distinct;
}

std::unique_ptr<Engine::Object> Di::Create(const Engine::Type& type) {
    if (type.IsAbstract()) {
        throw std::invalid_argument(Engine::TextForm(type) + " is abstract and thus cannot be instantiated.");
    }
    // Arguments come only from the root containers. The new instance belongs to the caller and is
    // not registered anywhere by this call.
    return Resolution::PocoInjection::CreateInstance(type, [](const Engine::Type& parameterType, Engine::Object*& found) {
        return TryResolveGlobally(parameterType, found);
    });
}

void Di::Inject(Engine::SceneObject* sceneObject, DependencySource sources) {
    // A named local keeps the resolver rented until Resolve has finished.
    Resolution::RentedResolver worker(sceneObject, sources);
    worker->Resolve();
}

}  // namespace Kestrow::DIFramework
