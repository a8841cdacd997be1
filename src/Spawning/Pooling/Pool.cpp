/*
 * Objects circulate between a free list and their users: GetObject takes one from the front and
 * spawns it, and its Despawned event puts it back at the end through OnObjectDespawned. A map from
 * object address to record holds the entity to return and the isFree flag, which has to agree with
 * the free list. Awake must run before GetObject, because it makes the handler that new objects
 * are subscribed with.
 */
#include "Spawning/Pooling/Pool.h"

#include <algorithm>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Spawning::Pooling {

void Pool::Awake() {
    _onDespawned = [this](IDespawnable& sender, const EmptyEventArgs&) { OnObjectDespawned(sender); };
    for (int i = 0; i < _initialCapacity; ++i) CreateNewObjectDespawned(Engine::Vector3::zero, Engine::Quaternion::identity);
}

void Pool::OnDestroy() {
    for (const Engine::Ref<IDespawnable>& object : _allObjects) {
        // The handler captures this pool, so an object that outlives the pool must not keep it.
        // Objects already destroyed are skipped.
        if (object) object->UnsubscribeDespawned(this);
    }
}

IDespawnable& Pool::CreateNewObjectDespawned(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    Kestrow::Entities::EntityBase* instance = Engine::Instantiate(_objectTemplate, position, rotation, &transform());
    IDespawnable& despawnable = *instance->Get<IDespawnable>();
    despawnable.SubscribeDespawned(this, _onDespawned);
    _allObjects.emplace_back(&despawnable);
    // The free list never needs more room than the list of all objects, so matching its capacity
    // here lets OnObjectDespawned append without allocating.
    _freeObjects.reserve(_allObjects.capacity());
    _freeObjects.emplace_back(&despawnable);
    // The record says free before Despawn is called below, so OnObjectDespawned ignores the
    // resulting events and the object is not listed twice.
    _providersOfObjects.insert_or_assign(&despawnable, PooledObject{instance, true});
    despawnable.Despawn();
    return despawnable;
}

Kestrow::Entities::IEntity& Pool::GetObject(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    DropDestroyedFreeObjects();
    IDespawnable& object =
        _freeObjects.empty() ? CreateNewObjectDespawned(position, rotation) : *_freeObjects.front();
    // A new object was added to an empty free list, so in both cases the chosen object is the
    // front entry erased below. References to unordered_map elements survive rehashing, so this
    // one stays valid if spawning makes the pool grow.
    PooledObject& pooled = _providersOfObjects.at(&object);
    // Out of the free list before spawning, so that a despawn while spawning
    // returns the object to the list.
    _freeObjects.erase(_freeObjects.begin());
    pooled.isFree = false;
    object.Spawn(position, rotation);
    return *pooled.entity;
}

void Pool::DropDestroyedFreeObjects() {
    // An object destroyed by someone else while it was free can never be
    // handed out again; forget it rather than fail on every later request.
    if (std::all_of(_freeObjects.begin(), _freeObjects.end(), [](const auto& free) { return static_cast<bool>(free); })) {
        return;
    }
    std::erase_if(_freeObjects, [](const Engine::Ref<IDespawnable>& free) { return !free; });
    // _allObjects keeps its entries, so Capacity still counts destroyed objects.
    std::erase_if(_providersOfObjects, [](const auto& entry) { return !entry.second.entity; });
}

void Pool::OnObjectDespawned(IDespawnable& sender) {
    auto found = _providersOfObjects.find(&sender);
    // For a despawn that raises its event twice, the first call lists the object and the second
    // returns here.
    if (found == _providersOfObjects.end() || found->second.isFree) return;
    found->second.isFree = true;
    _freeObjects.emplace_back(&sender);
}

bool Pool::ValidateTemplate(std::string& message) const {
    const Engine::ObjectTemplate* templ = _objectTemplate.Get();
    if (templ == nullptr) {
        message = "The pool has no object template.";
        return false;
    }
    if (templ->root().GetComponentInChildren<IDespawnable>(true) != nullptr) return true;
    message = "The object template " + templ->root().name() + " is not despawnable: it carries no " +
              Engine::TypeOf<IDespawnable>().FullName() + " component.";
    return false;
}

}  // namespace Kestrow::Spawning::Pooling

using Kestrow::Spawning::Pooling::Pool;

ENGINE_REGISTER_TYPE(Pool, "Kestrow.Spawning.Pooling.Pool")
    .Base<Engine::ScriptedComponent>()
    .Field("_objectTemplate", &Pool::_objectTemplate)
    .Field("_initialCapacity", &Pool::_initialCapacity);
