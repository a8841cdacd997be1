#pragma once

#include <vector>

#include "DIFramework/IDependencyContainer.h"
#include "DIFramework/TypedCache.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::DIFramework {

// The entry point of a scene's registrations. It answers from the
// sub-containers on its scene object and its active descendants (collected on
// first use, then fixed) and keeps what it handed out. While enabled it is in
// the global registry, in the order roots were enabled. Before handing out a
// scripted component for the first time it initialises the IInitializable
// components of that component's scene object (a resolver there injects its
// subtree at that moment).
class RootDependencyContainer : public Engine::ScriptedComponent, public IDependencyContainer {
public:
    ~RootDependencyContainer() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool TryResolve(const Engine::Type& type, Engine::Object*& dependency) override;
    // Asks the sub-containers found now, without initialising anything.
    bool CanBeResolvedSafe(const Engine::Type& type) override;
    void GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) override;

    // The global registry: the enabled roots, first enabled first.
    static int InstancesCount();
    // Throws std::out_of_range for an index outside 0 to InstancesCount() - 1.
    static RootDependencyContainer* GetInstance(int index);

private:
    ENGINE_REFLECT(RootDependencyContainer)

    void EnsureInitialized();
    // The containers on this object and its active descendants, this one excepted.
    void CollectSubContainers(std::vector<IDependencyContainer*>& found) const;
    static void InitializeDependency(Engine::Object* dependency);
    static std::vector<RootDependencyContainer*>& Containers();

    bool _persistAcrossScenes = false;
    bool _initialized = false;
    std::vector<Engine::Ref<IDependencyContainer>> _subContainers;
    TypedCache _cache;
};

}  // namespace Kestrow::DIFramework
