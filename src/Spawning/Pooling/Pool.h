#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"
#include "Entities/EntityBase.h"
#include "Entities/IEntity.h"
#include "Spawning/IDespawnable.h"

namespace Kestrow::Spawning::Pooling {

// Keeps despawnable copies of one template as children of its own object. On
// creation it makes the initial capacity of them, despawned. GetObject hands
// out the object that became free first, or a new one when none is free; an
// object is free again once it reports that it has been despawned. The pool
// never destroys or shrinks (a free object destroyed elsewhere is dropped
// from the free list); once it has grown, handing out and taking back
// allocate nothing.
class Pool : public Engine::ScriptedComponent {
public:
    // The number of objects the pool has made.
    int Capacity() const { return static_cast<int>(_allObjects.size()); }

    // Spawns a free object (or a new one) at the pose and returns its entity.
    Kestrow::Entities::IEntity& GetObject(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    // An authoring check: whether the template is set and despawnable; when it
    // is not, `message` says why.
    bool ValidateTemplate(std::string& message) const;

    void Awake() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(Pool)

    // The pool's record of one of its objects.
    struct PooledObject {
        Engine::Ref<Kestrow::Entities::IEntity> entity;
        bool isFree = false;
    };

    IDespawnable& CreateNewObjectDespawned(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    void OnObjectDespawned(IDespawnable& sender);
    void DropDestroyedFreeObjects();

    Engine::TemplateRef<Kestrow::Entities::EntityBase> _objectTemplate;
    int _initialCapacity = 10;
    IDespawnable::DespawnedHandler _onDespawned;
    // Each object's entity, and whether it is in the free list (so that
    // membership tests allocate nothing).
    std::unordered_map<const IDespawnable*, PooledObject> _providersOfObjects;
    std::vector<Engine::Ref<IDespawnable>> _allObjects;
    std::vector<Engine::Ref<IDespawnable>> _freeObjects;
};

}  // namespace Kestrow::Spawning::Pooling
