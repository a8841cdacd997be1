/*
 * The spawned state is stored only in the scene object's own active flag: Spawn and Despawn switch
 * it, IsSpawned reads it, and OnDespawned tells the subscribers.
 */
#include "Spawning/BasicDespawnableObject.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Spawning {

bool BasicDespawnableObject::IsSpawned() const { return sceneObject().activeSelf(); }

void BasicDespawnableObject::SubscribeDespawned(const void* key, DespawnedHandler handler) {
    Despawned.Subscribe(key, std::move(handler));
}

void BasicDespawnableObject::UnsubscribeDespawned(const void* key) { Despawned.Unsubscribe(key); }

void BasicDespawnableObject::Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    // The pose comes before activation, so components enabled by SetActive already find the object
    // in its new place.
    transform().SetPositionAndRotation(position, rotation);
    sceneObject().SetActive(true);
}

void BasicDespawnableObject::Despawn() {
    sceneObject().SetActive(false);
    OnDespawned();
}

// An override that does not call this version silences the event, and a pool waiting for it would
// not get the object back.
void BasicDespawnableObject::OnDespawned() { Despawned.Raise(*this, EmptyEventArgs::Empty); }

void BasicDespawnableObject::OnDisable() {
    // When only a parent was deactivated, the own flag is still on and the object goes on counting
    // as spawned.
    if (!sceneObject().activeSelf()) Despawn();
}

}  // namespace Kestrow::Spawning

ENGINE_REGISTER_TYPE(Kestrow::Spawning::BasicDespawnableObject, "Kestrow.Spawning.BasicDespawnableObject")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::Spawning::IDespawnable>()
    .Method("Despawn", &Kestrow::Spawning::BasicDespawnableObject::Despawn);
